/*
 * Fits a canvas to the screen and draws its object tree. Fit sets size and scale when the screen
 * changes; Draw sets the matrices and has DrawTree walk the objects, handing alpha, clip and
 * matrix down from parent to child. Only the outermost canvas is sized by the screen, while a
 * nested one fills its parent.
 */
#include "engine/widgets/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/canvas_scaler.h"
#include "engine/widgets/clip_mask.h"

namespace qv {

namespace {

constexpr float kWorldHeight = 10;

void DrawTree(const Object& object, Painter& painter) {
    if (const auto* group = object.Get<CanvasGroup>()) painter.State.alpha *= group->Alpha;
    // Alpha only multiplies on the way down, so the children are skipped too.
    if (painter.State.alpha <= 0) return;

    for (const auto& component : object.Components()) {
        Graphic* graphic = AsGraphic(component.get());
        if (!graphic || !graphic->IsVisible || graphic->DrawsSubtree()) continue;
        const Painter::Saved saved(painter);
        graphic->Draw(painter);
    }
    // Follows the object's own graphics, so that the mask cuts its children but not itself.
    if (object.Get<ClipMask>()) painter.ClipTo(object.LocalRect());
    for (const Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        const Painter::Saved saved(painter);
        painter.State.matrix = painter.State.matrix * child->LocalMatrix();
        DrawTree(*child, painter);
    }
}

}  // namespace

Canvas::Canvas(CanvasSpace space, int sortingOrder) : Graphic(kKind), _space(space) {
    SortingOrder = sortingOrder;
}

// Asks the parents first, so the topmost canvas wins; null if there is none.
Canvas* Canvas::Of(const Object& object) {
    Canvas* outer = object.Parent() ? Of(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Self().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

Affine Canvas::ToScreen() const {
    return IsOverlay() ? Affine() : Camera::Main().WorldToScreenMatrix();
}

void Canvas::Fit() {
    Object& self = Self();
    _fittedScreen = Screen::Size();
    if (Of(self) != this) return self.FillParent();

    // At 1920 x 1080 with a factor of 2 the size is 960 x 540. An overlay is scaled by 2, back to
    // pixels, and a world canvas by 2 * 10 / 1080, which makes it 10 units high.
    const float scale = ScaleFactor() * (IsOverlay() ? 1 : kWorldHeight / Screen::Size().y);
    self.SetSize(Screen::Size() / ScaleFactor());
    self.SetLocalScale(Vec3(scale, scale, 1) / (self.Parent() ? self.Parent()->WorldScale() : Vec3(1)));
    if (IsOverlay()) self.SetPosition({Screen::Size() * 0.5f, 0});
}

void Canvas::OnCreate() {
    EveryFrame([this] {
        if (_fittedScreen != Screen::Size()) Fit();
    });
}

void Canvas::Draw(Painter& painter) {
    const Affine worldToScreen = painter.WorldToScreen;
    painter.WorldToScreen = ToScreen();
    // Set rather than multiplied, since the world matrix already includes the parents.
    painter.State.matrix = ToScreen() * Self().WorldMatrix();
    DrawTree(Self(), painter);
    painter.WorldToScreen = worldToScreen;
}

}  // namespace qv
