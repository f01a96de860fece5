#pragma once

#include "bake/sound/recipe.h"

#include <cstdint>

namespace qv::bake {

/// One chip voice for the length of one note. Its output has no constant offset.
class Oscillator {
public:
    Oscillator(Wave wave, double duty, std::uint32_t seed) : _wave(wave), _duty(duty), _noise(seed | 1) {}

    // `advance` is the share of a period that one sample covers.
    double Next(double advance);

private:
    double Pulse(double advance) const;
    double Noise(double advance);

    Wave _wave;
    double _duty;
    std::uint32_t _noise;
    double _phase = 0;
    double _noiseClock = 0;
};

}  // namespace qv::bake
