#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool FitsWithin(PictureSize bound) const { return width <= bound.width && height <= bound.height; }
    std::uint64_t Texels() const { return std::uint64_t{width} * height; }
};

// The largest picture that any screen could show; no side is longer, and so no picture has more than 16 M texels.
inline constexpr PictureSize kLargestPicture{4096, 4096};

bool IsPng(std::string_view bytes);
bool IsWebp(std::string_view bytes);

// What the header of a PNG or WebP image says of its size, read without decoding; nothing for other bytes.
std::optional<PictureSize> ClaimedSize(std::string_view bytes);

}  // namespace qv
