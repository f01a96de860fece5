/*
 * Turns encoded picture bytes into texels through the shared decoder, dropping its reason for a
 * refusal, and makes half-size copies by averaging blocks of four.
 */
#include "engine/assets/bitmap.h"

#include "engine/assets/picture_decoder.h"

namespace qv {
namespace {

// Weighted by alpha, so that clear texels do not darken their neighbours.
Texel AverageOfFour(const Bitmap& bitmap, glm::ivec2 corner) {
    glm::ivec4 sum(0);
    for (const glm::ivec2 step : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        // At the far edge of an odd side the step is clamped, so the last row or column counts
        // twice.
        const glm::ivec2 place = glm::min(corner + step, bitmap.size - 1);
        const glm::ivec4 texel = bitmap.At(place.x, place.y);
        // One opaque texel of 200 beside three clear ones sums to 51000 over an alpha of 255:
        // colour 200, alpha 63.
        sum += glm::ivec4(glm::ivec3(texel) * texel.a, texel.a);
    }
    return sum.a == 0 ? Texel(0) : Texel(glm::ivec3(sum) / sum.a, sum.a / 4);
}

}  // namespace

Bitmap DecodeBitmap(std::string_view bytes) {
    return DecodePicture(bytes).bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) half.At(x, y) = AverageOfFour(bitmap, {2 * x, 2 * y});
    }
    return half;
}

}  // namespace qv
