/*
 * Draws a sprite in its object's space, whole, sliced or tiled, with the mask setting in force
 * just for that drawing. The same local rectangle serves both for drawing and for the world
 * bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/sprite.h"
#include "engine/scene/object.h"

namespace qv {

SpriteRenderer::SpriteRenderer(SpritePtr sprite, int sortingOrder) {
    Sprite = std::move(sprite);
    SortingOrder = sortingOrder;
}

Rect SpriteRenderer::LocalBounds() const {
    if (!Sprite) return {};
    if (Mode == DrawMode::Simple) return Sprite->Bounds();
    const Vec2 pivot = Sprite->Layout().pivot;
    // Puts the pivot at the origin: a size of (4, 2) with pivot (0.5, 0) spans (-2, 0) to (2, 2).
    return {-Size * pivot, Size * (1.0f - pivot)};
}

Rect SpriteRenderer::Bounds() const {
    return Self().WorldMatrix().Bounds(LocalBounds());
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!Sprite) return;
    const Painter::Saved saved(painter);
    painter.State.masking = Masking;
    const Rect rect = LocalBounds();
    Paint paint = OwnPaint();
    paint.isLit = IsLitByTint;
    if (Mode == DrawMode::Tiled) return painter.DrawTiled(*Sprite, rect, Sprite->Size(), paint);
    if (Mode == DrawMode::Sliced) return painter.DrawSliced(*Sprite, rect, 1 / Sprite->Layout().texelsPerUnit, paint);
    // Drawn first, so that the sprite covers its inner part. Sliced and tiled sprites have
    // returned by now and get no outline.
    if (Outline.isOn) painter.DrawOutline(*Sprite, rect, Outline.size, Outline.color * MaterialTint);
    painter.Draw(painter.PictureOf(*Sprite), rect, paint);
}

}  // namespace qv
