/*
 * Collects the graphics and masks of the world's object tree afresh for each frame, sorts the
 * graphics and has them draw themselves. Gather walks the tree, passing matrix and depth down from
 * parent to child. The masks must be complete before the first graphic draws, because a mask
 * affects graphics wherever it stands in the tree.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/world.h"

namespace qv {
namespace {

// Rounded, the parts of a mask meet exactly.
Rect OnWholePixels(const Affine& toScreen, const Rect& rect) {
    const Vec2 first = glm::round(toScreen.Point(rect.min));
    const Vec2 second = glm::round(toScreen.Point(rect.max));
    // The matrix may flip an axis, so the two corners are put in order again.
    return {glm::min(first, second), glm::max(first, second)};
}

}  // namespace

void DrawList::Draw(Painter& painter) {
    _items.clear();
    _masks.clear();
    for (const Object* root : World::Current().Roots()) Gather(*root, painter.WorldToScreen, 0);
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        // Depth is compared the other way round, which puts the farther item first. Tree order is
        // unique and settles ties, so std::sort need not be stable.
        return std::tie(a.isOverlay, a.sortingOrder, b.depth, a.treeOrder) <
               std::tie(b.isOverlay, b.sortingOrder, a.depth, b.treeOrder);
    });

    // The painter merely looks into this vector, so it must not change while the items draw.
    painter.Masks = _masks;
    for (const Item& item : _items) {
        // Whatever a graphic does to clip, alpha, masking or matrix is undone before the next one.
        const Painter::Saved saved(painter);
        painter.State.matrix = item.toScreen;
        item.graphic->Draw(painter);
    }
}

void DrawList::Gather(const Object& object, const Affine& parentToScreen, float parentDepth) {
    const Affine toScreen = parentToScreen * object.LocalMatrix();
    // Depths add up without regard to rotation or scale: a child at z 1 under a parent at z 2 has
    // depth 3.
    const float depth = parentDepth + object.LocalPosition().z;
    const std::size_t firstItem = _items.size();
    for (const auto& component : object.Components()) {
        if (Graphic* graphic = AsGraphic(component.get())) {
            const bool drawsSubtree = graphic->DrawsSubtree();
            // Drops what earlier components of this same object have added, as the subtree's
            // graphic takes their drawing over.
            if (drawsSubtree) _items.resize(firstItem);
            if (graphic->IsVisible) {
                _items.push_back(
                    {graphic->IsOverlay(), graphic->SortingOrder, depth, _items.size(), graphic, toScreen});
            }
            // Also reached when the graphic is invisible, so hiding it hides its children too.
            // Masks further down are not collected either.
            if (drawsSubtree) return;
        } else if (component->Kind() == ComponentKind::SpriteMask) {
            auto* mask = static_cast<SpriteMask*>(component.get());
            for (const Rect& part : mask->Shape()) _masks.push_back(OnWholePixels(toScreen, part));
        }
    }
    for (const Object* child : object.Children()) {
        if (child->IsActive()) Gather(*child, toScreen, depth);
    }
}

}  // namespace qv
