#include "platform/storage/image_check.h"

namespace qv {
namespace {

constexpr PictureSize kLargestPicture{4096, 4096};

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

// A small file can claim any size, so its header is judged before anything is decoded.
std::optional<PictureSize> PngSize(std::string_view bytes) {
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    if (bytes.size() < kHeightOffset + sizeof(std::uint32_t)) return std::nullopt;
    const auto sideAt = [bytes](std::size_t offset) {
        std::uint32_t side = 0;
        for (const unsigned char byte : bytes.substr(offset, sizeof side)) side = side << 8 | byte;
        return side;
    };
    return PictureSize{sideAt(kWidthOffset), sideAt(kHeightOffset)};
}

// Each of the three kinds of first chunk packs the two sides in its own way; the last two store them less one.
std::optional<PictureSize> WebpSize(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 30;
    if (!bytes.starts_with("RIFF") || bytes.size() < kHeaderSize) return std::nullopt;
    const auto bitsAt = [bytes](std::size_t first, std::size_t count) {
        std::uint32_t value = 0;
        for (std::size_t bit = first + count; bit-- > first;) value = value << 1 | (bytes[bit / 8] >> bit % 8 & 1);
        return value;
    };
    const std::string_view kind = bytes.substr(8, 8);
    if (kind == "WEBPVP8 ") return PictureSize{bitsAt(208, 14), bitsAt(224, 14)};
    if (kind == "WEBPVP8L") return PictureSize{bitsAt(168, 14) + 1, bitsAt(182, 14) + 1};
    if (kind == "WEBPVP8X") return PictureSize{bitsAt(192, 24) + 1, bitsAt(216, 24) + 1};
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ClaimedSize(std::string_view bytes) {
    return IsPng(bytes) ? PngSize(bytes) : WebpSize(bytes);
}

bool LooksLikeSafeImage(std::string_view bytes) {
    const auto size = ClaimedSize(bytes);
    return size && size->FitsWithin(kLargestPicture);
}

}  // namespace qv
