#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// Red, green, blue and alpha.
using Texel = glm::vec<4, std::uint8_t>;

// A picture in memory: straight alpha, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 extent, Texel fill = Texel(0))
        : size(extent), texels(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

    Texel& At(int x, int y) { return texels[y * size.x + x]; }
    const Texel& At(int x, int y) const { return texels[y * size.x + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }
    bool IsEmpty() const { return texels.empty(); }

    glm::ivec2 size{0};
    std::vector<Texel> texels;
};

// A PNG or WebP file's picture, decoded as the format its header claims; empty when the bytes are not one of the size
// they claim, or claim a huge size.
Bitmap DecodeBitmap(std::string_view bytes);

// Half as wide and high, rounded up.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace qv
