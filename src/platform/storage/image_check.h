#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool FitsWithin(PictureSize bound) const { return width <= bound.width && height <= bound.height; }
};

// What the header of a PNG or WebP image says of its size, read without decoding; nothing for other bytes.
std::optional<PictureSize> ClaimedSize(std::string_view bytes);

// Whether the bytes begin as a PNG or WebP image of a size that is safe to decode.
bool LooksLikeSafeImage(std::string_view bytes);

}  // namespace qv
