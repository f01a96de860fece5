#include "platform/storage/image_check.h"

#include <SDL_image.h>

#include <cstdint>

namespace qv {
namespace {

constexpr std::uint32_t kLargestSide = 4096;

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

// A small file can claim any size, so its header is judged before anything is decoded.
bool IsHugePng(std::string_view bytes) {
    const auto sideAt = [bytes](std::size_t offset) {
        std::uint32_t side = 0;
        for (const unsigned char byte : bytes.substr(offset, sizeof side)) side = side << 8 | byte;
        return side;
    };
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    return bytes.size() < kHeightOffset || sideAt(kWidthOffset) > kLargestSide || sideAt(kHeightOffset) > kLargestSide;
}

// Each of the three kinds of first chunk packs the two sides in its own way.
bool IsHugeWebp(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 30;
    if (bytes.size() < kHeaderSize) return true;
    const auto bitsAt = [bytes](std::size_t first, std::size_t count) {
        std::uint32_t value = 0;
        for (std::size_t bit = first + count; bit-- > first;) value = value << 1 | (bytes[bit / 8] >> bit % 8 & 1);
        return value;
    };
    const std::string_view kind = bytes.substr(8, 8);
    if (kind == "WEBPVP8 ") return bitsAt(208, 14) > kLargestSide || bitsAt(224, 14) > kLargestSide;
    if (kind == "WEBPVP8L") return bitsAt(168, 14) >= kLargestSide || bitsAt(182, 14) >= kLargestSide;
    return kind != "WEBPVP8X" || bitsAt(192, 24) >= kLargestSide || bitsAt(216, 24) >= kLargestSide;
}

}  // namespace

bool LooksLikeSafeImage(std::string_view bytes) {
    return IsPng(bytes) ? !IsHugePng(bytes) : bytes.starts_with("RIFF") && !IsHugeWebp(bytes);
}

bool DecodesAsImage(std::string_view bytes) {
    if (!LooksLikeSafeImage(bytes)) return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* image = IsPng(bytes) ? IMG_LoadPNG_RW(source) : IMG_LoadWEBP_RW(source);
    const bool isDecoded = image != nullptr;
    SDL_FreeSurface(image);
    SDL_RWclose(source);
    return isDecoded;
}

}  // namespace qv
