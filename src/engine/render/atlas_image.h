#pragma once

#include <vector>

#include "engine/assets/sprite.h"

namespace qv {

// What is made of a sprite's texels on their way into the atlas. With the materials' looks baked there, one short
// shader draws everything.
struct Look {
    // Lifted brings the brighter texels towards white, for a tint that lights the picture up rather than darkening it;
    // LiftedGray does so to the grey picture.
    enum class Kind : std::uint8_t { Plain, Gray, Silhouette, Outline, Lifted, LiftedGray };
    // What filtering finds beyond the picture: nothing, so that its edges glide as smoothly as its inside; its own
    // edge, so that it joins its neighbours without a seam; or its far side.
    enum class Edge : std::uint8_t { Clear, Clamp, Wrap };

    Kind kind = Kind::Plain;
    Edge edge = Edge::Clear;
    std::uint8_t outlineWidth = 0;
    std::uint8_t halvings = 0;
};

struct AtlasImage {
    // In the atlas's texels, y up.
    Rect place;
    // What is worth filling, 0 to 1 from the bottom left: as one box, and as a closer fit of several.
    Rect trimmed;
    std::vector<Rect> parts;
    bool isOpaque = false;
    bool isSmooth = false;
    // Nothing is drawn between the sprite's borders.
    bool isHollow = false;
};

// An image that still has to be given its place. Its texels are premultiplied, bottom row first, and inside a gutter.
struct PreparedImage {
    static constexpr int kGutter = 1;
    AtlasImage image;
    Bitmap texels;
};

PreparedImage Prepare(const Sprite& sprite, Look look);

}  // namespace qv
