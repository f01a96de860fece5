/*
 * Produces one sample per call to Next, which advances the phase and evaluates the chosen wave;
 * the noise wave runs on its own clock and register instead.
 */
#include "bake/sound/oscillator.h"

#include <cmath>

namespace qv::bake {
namespace {

constexpr double kNoiseFlipsPerPeriod = 16;

// Rounds a jump at phase 0 over two samples, which keeps high notes from aliasing.
double RoundedEdge(double phase, double advance) {
    if (phase < advance) return -std::pow(1 - phase / advance, 2);
    if (phase > 1 - advance) return std::pow(1 + (phase - 1) / advance, 2);
    return 0;
}

}  // namespace

double Oscillator::Next(double advance) {
    _phase = std::fmod(_phase + advance, 1);
    // The shift by 0.75 starts the wave at 0 and rising: phase 0.25 gives 1 and 0.75 gives -1.
    if (_wave == Wave::Triangle) return 4 * std::abs(std::fmod(_phase + 0.75, 1) - 0.5) - 1;
    return _wave == Wave::Pulse ? Pulse(advance) : Noise(advance);
}

double Oscillator::Pulse(double advance) const {
    // The mean of the raw pulse: a duty of 0.25 gives -0.5, and subtracting it leaves levels of
    // 1.5 and -0.5.
    const double offset = 2 * _duty - 1;
    const double edges = RoundedEdge(_phase, advance) - RoundedEdge(std::fmod(_phase + 1 - _duty, 1), advance);
    return (_phase < _duty ? 1 : -1) + edges - offset;
}

double Oscillator::Noise(double advance) {
    // An `advance` of 0.01 adds 0.16 per sample, so the register steps about every sixth sample.
    // The constructor's odd seed matters, since a zero register would stay zero.
    for (_noiseClock += advance * kNoiseFlipsPerPeriod; _noiseClock >= 1; _noiseClock -= 1) {
        _noise ^= _noise << 13;
        _noise ^= _noise >> 17;
        _noise ^= _noise << 5;
    }
    return (_noise & 0x100) != 0 ? 1 : -1;
}

}  // namespace qv::bake
