#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/storage/image_check.h"

namespace qv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Weighted by alpha, so that clear texels do not darken their neighbours.
Texel AverageOfFour(const Bitmap& bitmap, glm::ivec2 corner) {
    glm::ivec4 sum(0);
    for (const glm::ivec2 step : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const glm::ivec2 place = glm::min(corner + step, bitmap.size - 1);
        const glm::ivec4 texel = bitmap.At(place.x, place.y);
        sum += glm::ivec4(glm::ivec3(texel) * texel.a, texel.a);
    }
    return sum.a == 0 ? Texel(0) : Texel(glm::ivec3(sum) / sum.a, sum.a / 4);
}

}  // namespace

Bitmap DecodeBitmap(std::string_view bytes) {
    if (!LooksLikeSafeImage(bytes)) return {};
    Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (!decoded) return {};
    // Freed before the copy, so that a large picture is never held three times over.
    Surface rgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32
                       ? std::move(decoded)
                       : Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    decoded.reset();
    if (!rgba) return {};

    Bitmap bitmap({rgba->w, rgba->h});
    const char* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Texel));
    return bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) half.At(x, y) = AverageOfFour(bitmap, {2 * x, 2 * y});
    }
    return half;
}

}  // namespace qv
