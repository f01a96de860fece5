#pragma once

#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace qv {

enum class DrawMode { Simple, Sliced, Tiled };

// The shader properties "_Outline", "_OutlineColor" and "_OutlineSize". The renderer's tint leaves the outline alone.
struct SpriteOutline {
    bool isOn = false;
    Color color = kWhite;
    // In texels.
    int size = 1;
};

// A sprite in the world.
class SpriteRenderer : public SpriteGraphic {
public:
    explicit SpriteRenderer(SpritePtr sprite = nullptr, int sortingOrder = 0);

    DrawMode Mode = DrawMode::Simple;
    // Of a sliced or tiled sprite, in local units.
    Vec2 Size{1};
    // Of a simple sprite.
    SpriteOutline Outline;
    MaskInteraction Masking = MaskInteraction::None;
    // The tint lights the sprite up towards its hue, as a flash does, instead of multiplying it.
    bool IsLitByTint = false;

    // Empty without a sprite.
    Rect LocalBounds() const;
    Rect Bounds() const;

    void Draw(Painter& painter) override;
};

}  // namespace qv
