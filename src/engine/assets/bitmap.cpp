#include "engine/assets/bitmap.h"

#include <SDL.h>

#include <cstring>
#include <limits>
#include <memory>

#include "engine/assets/picture_decoder.h"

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

// Bilinear, by the library's scaler; empty where that cannot be done.
Bitmap Stretched(Bitmap& bitmap, glm::ivec2 size) {
    const auto surfaceOf = [](Bitmap& picture) {
        return Surface(SDL_CreateRGBSurfaceWithFormatFrom(picture.texels.data(), picture.size.x, picture.size.y, 32,
                                                          picture.size.x * static_cast<int>(sizeof(Texel)),
                                                          SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    };
    Bitmap stretched(size);
    const Surface from = surfaceOf(bitmap);
    const Surface to = surfaceOf(stretched);
    if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return {};
    return stretched;
}

}  // namespace

Bitmap DecodeBitmap(std::string_view bytes) {
    PictureDecoder decoder{std::string(bytes)};
    while (decoder.Step(std::numeric_limits<std::size_t>::max())) {
    }
    return decoder.Take();
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) half.At(x, y) = AverageOfFour(bitmap, {2 * x, 2 * y});
    }
    return half;
}

Bitmap ScaledTo(Bitmap bitmap, glm::ivec2 size) {
    // One many times larger is first sampled down to twice the size, which costs only the texels sampled; then it is
    // halved, so that every texel left counts.
    if (bitmap.size.x > 4 * size.x || bitmap.size.y > 4 * size.y)
        bitmap = Stretched(bitmap, glm::min(bitmap.size, 2 * size));
    while (!bitmap.IsEmpty() && bitmap.size.x >= 2 * size.x && bitmap.size.y >= 2 * size.y) bitmap = Halved(bitmap);
    return bitmap.size == size || bitmap.IsEmpty() ? bitmap : Stretched(bitmap, size);
}

}  // namespace qv
