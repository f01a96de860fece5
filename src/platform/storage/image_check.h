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

// What the header of a picture claims: its size, and the bytes that its texels take unpacked at the claimed depth, as
// its format lays them out before packing.
struct PictureClaim {
    PictureSize size;
    std::uint64_t unpackedBytes = 0;
};

// The first bytes of a PNG or WebP file that hold all that its claim needs.
inline constexpr std::size_t kClaimBytes = 33;

// The most that an honest file of a picture takes. No packing of an encoder grows incompressible texels by more than
// an eighth (deflate's fixed codes spend 9 bits on half the byte values); an ICC profile, EXIF or XMP needs some room
// besides.
constexpr std::uint64_t HonestBytes(std::uint64_t unpackedBytes) {
    constexpr std::uint64_t kAncillaryBytes = 256 << 10;
    return unpackedBytes + unpackedBytes / 8 + kAncillaryBytes;
}

// Of the largest picture at the deepest claim, 16 bits to each of four channels, with a filter byte to a row.
inline constexpr std::uint64_t kLargestHonestFile =
    HonestBytes(std::uint64_t{kLargestPicture.height} * (1 + std::uint64_t{kLargestPicture.width} * 8));

bool IsPng(std::string_view bytes);
bool IsWebp(std::string_view bytes);

// What the header of a PNG or WebP image claims, read without decoding; nothing for other bytes, a bare VP8 or VP8L
// stream out of its RIFF box among them, or for too few.
std::optional<PictureClaim> ReadClaim(std::string_view bytes);

inline std::optional<PictureSize> ClaimedSize(std::string_view bytes) {
    const auto claim = ReadClaim(bytes);
    return claim ? std::optional(claim->size) : std::nullopt;
}

}  // namespace qv
