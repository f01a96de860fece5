#pragma once

#include <span>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace qv {

class Atlas;
class Batch;
struct AtlasImage;
struct Look;
struct Quad;

struct Paint {
    Color color = kWhite;
    const Material* material = nullptr;
    Color materialTint = kWhite;
    // The colour lights the picture up rather than darkening it: a flash must read as bright whatever it draws.
    bool isLit = false;
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// One end of a stretch of ribbon: its two edges, and how far along the picture it is (1 is a whole picture).
struct RibbonJoint {
    Vec2 left{0};
    Vec2 right{0};
    float along = 0;
    Color color = kWhite;
};

// Draws into the frame's one batch, in the order of the calls. Rectangles are in the space of `State.matrix`, y up.
class Painter {
public:
    struct DrawingState {
        // To screen pixels.
        Affine matrix;
        // In screen pixels.
        Rect clip;
        float alpha = 1;
        MaskInteraction masking = MaskInteraction::None;
    };

    // Puts the state back when it goes.
    class Saved {
    public:
        explicit Saved(Painter& painter) : _painter(painter), _state(painter.State) {}
        ~Saved() { _painter.State = _state; }

    private:
        Painter& _painter;
        DrawingState _state;
    };

    Painter(Atlas& atlas, Batch& batch, float windowPixelsPerScreenPixel);

    DrawingState State;
    // For what is laid out in the world, whatever its object does: lines, trails, particles left behind.
    Affine WorldToScreen;
    // Where the sprite masks are, in screen pixels.
    std::span<const Rect> Masks;

    // The sprite's picture, of itself and its finer ones, whose texels come closest to its own at the size that
    // `State.matrix` draws it; a unit of the matrix spans `widths` of the sprite's world size.
    const Sprite& PictureOf(const Sprite& sprite, float widths = 1) const;
    // Narrows the clip rectangle to the upright box around `rect`.
    void ClipTo(const Rect& rect);

    void Fill(const Rect& rect, const Paint& paint);
    void Draw(const Sprite& sprite, const Rect& rect, const Paint& paint);
    // The borders keep `texelSize` units to the texel, and shrink only where they would not fit.
    void DrawSliced(const Sprite& sprite, const Rect& rect, float texelSize, const Paint& paint);
    // Repeats from the bottom left, scrolled by the material's texture offset.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Paint& paint);
    // A line `width` texels thick around the shape that Draw would give, reaching beyond `rect` where it must.
    void DrawOutline(const Sprite& sprite, const Rect& rect, int width, Color color);
    // The material's texture, or plain colour without one, between two joints. Their colours multiply the paint's.
    void DrawRibbon(const RibbonJoint& from, const RibbonJoint& to, const Paint& paint);

private:
    // One pass over a shape: an image and the premultiplied colour that it is drawn in.
    struct Layer {
        const AtlasImage& image;
        Color color;
    };

    template <class PutLayer>
    void ForEachLayer(const Sprite& sprite, Look look, const Paint& paint, PutLayer put);
    bool IsOutOfSight(const Rect& rect) const;
    void PutImage(const Layer& layer, const Rect& rect);
    void PutPart(const Layer& layer, const Rect& part, const Rect& rect);
    void PutRibbon(const Layer& layer, const RibbonJoint& from, const RibbonJoint& to);
    void Put(const Quad& quad);
    Vec2 Sharpness(const AtlasImage& image, Vec2 pixels, Vec2 texels) const;

    Atlas& _atlas;
    Batch& _batch;
    float _windowScale;
};

}  // namespace qv
