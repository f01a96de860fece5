/*
 * Draws repeatable numbers from a 64-bit counter and keeps two generators that share no state.
 */
#include "engine/core/random.h"

namespace qv {

std::uint64_t Rng::Next() {
    // A counter with an odd step, scrambled by two rounds of shift and multiply.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Rng::Int(int low, int highExclusive) {
    // An empty or reversed range gives `low` and draws nothing, so the sequence stays put.
    return highExclusive <= low ? low : low + static_cast<int>(Index(static_cast<std::size_t>(highExclusive - low)));
}

float Rng::Float(float low, float high) {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the unit is at most 16777215 / 16777216, below 1.
    const float unit = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return low + (high - low) * unit;
}

std::size_t Rng::Index(std::size_t count) {
    return count == 0 ? 0 : Next() % count;
}

Rng& Random() {
    static Rng rng;
    return rng;
}

Rng& CosmeticRandom() {
    static Rng rng;
    return rng;
}

}  // namespace qv
