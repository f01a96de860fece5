/*
 * Finds what lies under a screen point by walking the object trees with the matrices that place
 * them on the screen. A Pick searches the world's roots for canvases and compares their ranks,
 * while TopmostIn searches one canvas from front to back. TargetAt then climbs from the object
 * found to a widget. ScreenRect and ScreenToLocal use the same local-to-screen matrix, so their
 * answers agree with the hits.
 */
#include <tuple>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/clip_mask.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_router.h"

namespace qv {

namespace {

Affine LocalToScreen(const Object& object) {
    const Canvas* canvas = Canvas::Of(object);
    return (canvas ? canvas->ToScreen() : Camera::Main().WorldToScreenMatrix()) * object.WorldMatrix();
}

bool StopsPresses(const Object& object) {
    const auto* image = object.Get<Image>();
    return (image && image->BlocksPresses && image->IsVisible) || object.Get<PointerTarget>();
}

// `toScreen` has to be the matrix of `object` itself; each level multiplies in the child's local
// matrix. Children go last to first, and before the object, because what is drawn later lies on
// top.
Object* TopmostIn(Object& object, const Affine& toScreen, Vec2 point) {
    const auto* group = object.Get<CanvasGroup>();
    // A matrix with a zero axis has no inverse, so an object scaled flat is left out together with
    // its children.
    const bool isFlat = toScreen.x == Vec2(0) || toScreen.y == Vec2(0);
    if (isFlat || (group && (group->Alpha <= 0 || !group->BlocksPresses))) return nullptr;

    const bool isInside = object.LocalRect().Contains(toScreen.Inverse().Point(point));
    // Children may stick out of their parent's box, so a miss ends the branch only at a mask.
    if (!isInside && object.Get<ClipMask>()) return nullptr;
    const auto children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->IsActive()) continue;
        if (Object* hit = TopmostIn(**child, toScreen * (*child)->LocalMatrix(), point)) return hit;
    }
    return isInside && StopsPresses(object) ? &object : nullptr;
}

// The best hit so far. Canvases rank as they are drawn, and are visited in tree order.
struct Pick {
    Vec2 point;
    Object* object = nullptr;
    std::tuple<bool, int, float> rank{};

    void Visit(Object& node) {
        // The search for canvases stops here; canvases nested in this one are covered by TopmostIn
        // as ordinary objects.
        if (const auto* canvas = node.Get<Canvas>()) return Try(*canvas);
        for (Object* child : node.Children()) {
            if (child->IsActive()) Visit(*child);
        }
    }

    void Try(const Canvas& canvas) {
        // Compared from left to right: an overlay with order 0 beats a world canvas with order
        // 100, and z decides only between equal orders.
        const std::tuple canvasRank(canvas.IsOverlay(), canvas.SortingOrder, -canvas.Position().z);
        // An equal rank is still tried, so of two tied canvases the later one in the tree wins.
        if (!canvas.IsVisible || (object && canvasRank < rank)) return;
        if (Object* hit = TopmostIn(canvas.Self(), LocalToScreen(canvas.Self()), point)) {
            object = hit;
            rank = canvasRank;
        }
    }
};

}  // namespace

Object* ObjectAt(Vec2 screenPoint) {
    Pick pick{screenPoint};
    for (Object* root : World::Current().Roots()) pick.Visit(*root);
    return pick.object;
}

PointerTarget* TargetAt(Vec2 screenPoint) {
    const Object* object = ObjectAt(screenPoint);
    return object ? object->FindInParents<PointerTarget>() : nullptr;
}

Rect ScreenRect(const Object& object) {
    return LocalToScreen(object).Bounds(object.LocalRect());
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return LocalToScreen(object).Inverse().Point(screenPoint);
}

}  // namespace qv
