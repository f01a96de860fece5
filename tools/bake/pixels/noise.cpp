/*
 * Makes repeatable randomness from integer arithmetic alone: Hash scrambles a lattice point and a
 * seed, Noise blends the four lattice points around a position, and Fractal sums finer and weaker
 * layers of Noise.
 */
#include "bake/pixels/noise.h"

#include <cstdint>

namespace qv::bake {
namespace {

// The second remainder brings negatives into range: -1 with period 4 gives 3. A period of 0 turns
// wrapping off.
int Wrap(int value, int period) {
    return period == 0 ? value : (value % period + period) % period;
}

}  // namespace

float Hash(int x, int y, int seed) {
    std::uint32_t bits = x * 0x9e3779b1u + y * 0x85ebca77u + seed * 0xc2b2ae3du + 0x27d4eb2fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // Keeping 24 bits makes the value exact in a float and strictly below 1. With all 32, rounding
    // could give 1, and Dice::Below could return its limit.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

float Noise(glm::vec2 point, int seed, glm::ivec2 period) {
    const glm::ivec2 cell(glm::floor(point));
    const glm::vec2 weight = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto corner = [&](int dx, int dy) {
        return Hash(Wrap(cell.x + dx, period.x), Wrap(cell.y + dy, period.y), seed);
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), weight.x), glm::mix(corner(0, 1), corner(1, 1), weight.x),
                    weight.y);
}

float Fractal(glm::vec2 point, int octaves, int seed, glm::ivec2 period) {
    float sum = 0;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int fineness = 1 << octave;
        // The period grows with the point, so each octave still repeats over the same distance.
        // The seed shift gives each octave its own lattice.
        sum += Noise(point * static_cast<float>(fineness), seed + octave * 101, period * fineness) / fineness;
        total += 1.0f / fineness;
    }
    return sum / total;
}

}  // namespace qv::bake
