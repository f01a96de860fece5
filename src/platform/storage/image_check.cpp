#include "platform/storage/image_check.h"

#include <SDL_image.h>

#include <cstdint>

namespace qv {
namespace {

constexpr std::uint32_t kLargestSide = 4096;

// A small file can claim any size, so its header is judged before anything is decoded. WebP bounds the size itself.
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

}  // namespace

bool DecodesAsImage(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (isPng ? IsHugePng(bytes) : !bytes.starts_with("RIFF")) return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* image = isPng ? IMG_LoadPNG_RW(source) : IMG_LoadWEBP_RW(source);
    const bool isDecoded = image != nullptr;
    SDL_FreeSurface(image);
    SDL_RWclose(source);
    return isDecoded;
}

}  // namespace qv
