/*
 * Blends colours and picks tones from ramps. At and Dithered both end in the clamped index
 * operator, so a level beyond either end gives the end tone.
 */
#include "bake/pixels/colour.h"

#include <algorithm>
#include <cmath>

namespace qv::bake {
namespace {

std::uint8_t Blend(float from, float to, float amount) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, std::clamp(amount, 0.0f, 1.0f))));
}

}  // namespace

// Scales the alpha already there: 200 at opacity 0.45 becomes 90.
Colour Colour::Faded(float opacity) const {
    return {r, g, b, Blend(0, a, opacity)};
}

Colour Mix(Colour from, Colour to, float amount) {
    return {Blend(from.r, to.r, amount), Blend(from.g, to.g, amount), Blend(from.b, to.b, amount),
            Blend(from.a, to.a, amount)};
}

Colour Over(Colour top, Colour bottom) {
    if (top.a == 0) return bottom;
    if (top.a == 255 || bottom.a == 0) return top;
    const std::uint8_t alpha = Blend(bottom.a, 255, top.a / 255.0f);
    // Top's share of the combined alpha: 128 over 128 gives alpha 192, so top weighs two thirds.
    Colour result = Mix(bottom, top, static_cast<float>(top.a) / alpha);
    result.a = alpha;
    return result;
}

Colour Ramp::operator[](int index) const {
    return tones[std::clamp(index, 0, Size() - 1)];
}

Colour Ramp::At(float level) const {
    return Dithered(level, 0, 0, 0);
}

Colour Ramp::Dithered(float level, int x, int y, float spread) const {
    // With 5 tones, level 0.6 and spread 1, the index is 2.4 shifted by under a half: 6 pixels in
    // 16 take tone 3, the rest tone 2.
    return (*this)[std::lround(level * (Size() - 1) + (Bayer(x, y) - 0.5f) * spread)];
}

int Ramp::Find(Colour colour) const {
    const auto found = std::ranges::find(tones, colour);
    return found == tones.end() ? -1 : static_cast<int>(found - tones.begin());
}

float Bayer(int x, int y) {
    constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kOrder[y & 3][x & 3] + 0.5f) / 16;
}

}  // namespace qv::bake
