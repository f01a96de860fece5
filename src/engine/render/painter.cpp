/*
 * Turns sprites, fills and outlines into textured quads for the batch. Each drawing call first
 * drops what the clip hides, then goes through the layers that its paint needs, maps parts of the
 * atlas image onto the target rectangle, and passes the quads through Put, which applies clip and
 * masks. Matrix, clip, alpha and masking are read from State at the time of the call, so they must
 * be set beforehand.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/batch.h"
#include "engine/render/coverage.h"
#include "engine/render/painter_layers.h"

namespace qv {

Painter::Painter(Atlas& atlas, Batch& batch, float windowPixelsPerScreenPixel)
    : State{.clip = {Vec2(0), Screen::Size()}},
      _atlas(atlas),
      _batch(batch),
      _windowScale(windowPixelsPerScreenPixel) {}

// Most sprites have no finer pictures, and are spared the measuring.
const Sprite& Painter::PictureOf(const Sprite& sprite, float widths) const {
    if (sprite.Details().empty()) return sprite;
    const auto longer = [](const Affine& matrix) { return std::max(glm::length(matrix.x), glm::length(matrix.y)); };
    const float worldPixels = longer(WorldToScreen);
    // The ratio of the two matrices cancels the screen's own scale: 200 pixels to a unit here
    // against 100 in the world is a scale of 2. A world matrix of size zero counts as 1 rather
    // than dividing by it.
    const float worldScale = worldPixels == 0 ? 1 : longer(State.matrix) / worldPixels;
    return sprite.AtScale(worldScale / widths);
}

void Painter::ClipTo(const Rect& rect) {
    // Nested clips add up, each within the last. A Saved made beforehand brings the wider one
    // back.
    State.clip = Intersection(State.clip, State.matrix.Bounds(rect));
}

void Painter::Fill(const Rect& rect, const Paint& paint) {
    Draw(_atlas.White(), rect, paint);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    // Tested before the layers, which sparing unseen sprites the atlas lookup.
    if (IsOutOfSight(rect)) return;
    ForEachLayer(sprite, {}, paint, [&](const Layer& layer) { PutImage(layer, rect); });
}

void Painter::DrawOutline(const Sprite& sprite, const Rect& rect, int width, Color color) {
    constexpr int kWidest = 16;
    width = std::min(width, kWidest);
    // Units to the texel times the width: a sprite of 100 texels drawn 50 units wide, with an
    // outline of 4 texels, grows by 2 units on each side.
    const Vec2 reach = rect.Size() / sprite.Texels() * static_cast<float>(width);
    const Rect around{rect.min - reach, rect.max + reach};
    if (width <= 0 || IsOutOfSight(around)) return;
    const Look look{.kind = Look::Kind::Outline, .outlineWidth = static_cast<std::uint8_t>(width)};
    // The paint has no material, so ForEachLayer takes the default shader, the branch that keeps
    // the outline look it is given.
    ForEachLayer(sprite, look, {color}, [&](const Layer& layer) { PutImage(layer, around); });
}

bool Painter::IsOutOfSight(const Rect& rect) const {
    return !HasArea(Intersection(State.matrix.Bounds(rect), State.clip));
}

// Turned, the parts of a mesh would not meet exactly.
void Painter::PutImage(const Layer& layer, const Rect& rect) {
    const AtlasImage& image = layer.image;
    // Scaling and mirroring pass this test; a quarter turn does not, and is drawn as the one
    // trimmed box.
    const bool isUpright = State.matrix.x.y == 0 && State.matrix.y.x == 0;
    if (!isUpright && !image.parts.empty()) return PutPart(layer, image.trimmed, PartOf(rect, image.trimmed));
    for (const Rect& part : image.parts) PutPart(layer, part, PartOf(rect, part));
}

// `part` is in fractions of the picture and `rect` is where that part goes, in the matrix's space.
// The same fractions select the texels from the image's place in the atlas.
void Painter::PutPart(const Layer& layer, const Rect& part, const Rect& rect) {
    const Affine& matrix = State.matrix;
    const Rect texels = PartOf(layer.image.place, part);
    const auto corner = [&](const Vec2 Rect::*x, const Vec2 Rect::*y) {
        return Corner{matrix.Point({(rect.*x).x, (rect.*y).y}), {(texels.*x).x, (texels.*y).y}, layer.color};
    };
    const Vec2 pixels = rect.Size() * Vec2(glm::length(matrix.x), glm::length(matrix.y));
    // Corners go round the quad from the bottom left, as the batch's split along the first and
    // third needs. A tint that lets anything through, or an added layer with its alpha of 0, makes
    // even an opaque image blend.
    Put({{corner(&Rect::min, &Rect::min), corner(&Rect::max, &Rect::min), corner(&Rect::max, &Rect::max),
          corner(&Rect::min, &Rect::max)},
         Sharpness(layer.image, pixels, texels.Size()),
         layer.image.isOpaque && layer.color.a == 1});
}

Vec2 Painter::Sharpness(const AtlasImage& image, Vec2 pixels, Vec2 texels) const {
    constexpr float kFewestTexels = 1e-3f;
    if (image.isSmooth) return Vec2(1);
    // Window pixels to the texel, at least 1: 10 texels over 40 pixels give 4, while 40 over 10
    // stay at 1. The lower bound on texels avoids a division by zero.
    return glm::max(glm::abs(pixels) * _windowScale / glm::max(glm::abs(texels), kFewestTexels), 1.0f);
}

// Masks cut the geometry, which needs neither a stencil buffer nor a draw call.
void Painter::Put(const Quad& quad) {
    const auto add = [&](const Rect& clip) { _batch.Add(quad, clip); };
    if (State.masking == MaskInteraction::None) return add(State.clip);
    if (State.masking == MaskInteraction::VisibleOutsideMask) return ForEachOutside(State.clip, Masks, add);
    // Each mask adds just what the masks before it have not covered, or a translucent quad would
    // show twice where two overlap. Without masks nothing is drawn.
    for (std::size_t i = 0; i < Masks.size(); ++i)
        ForEachOutside(Intersection(Masks[i], State.clip), Masks.first(i), add);
}

}  // namespace qv
