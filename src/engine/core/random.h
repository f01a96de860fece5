#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// A small generator whose sequence is the same with every standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    int Int(int low, int highExclusive);
    float Float(float low = 0, float high = 1);
    std::size_t Index(std::size_t count);

private:
    std::uint64_t _state;
};

// For whatever can change the outcome of play.
Rng& Random();

// For looks alone. These draws vary with the frame rate, so they are kept from shifting those of play.
Rng& CosmeticRandom();

}  // namespace qv
