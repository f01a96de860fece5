#pragma once

#include <cstdint>

namespace qv {

// The frame clock, in seconds. It is the sum of the frames run, not the time of day.
class Time {
public:
    // A stall longer than this counts as one frame of this length.
    static constexpr float kLongestFrame = 0.05f;

    static float Delta() { return _unscaledDelta * _frameScale; }
    static float UnscaledDelta() { return _unscaledDelta; }
    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }
    static std::uint64_t Frame() { return _frame; }

    // A new scale shapes the frames after this one.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

private:
    friend class Engine;
    static void Reset();
    static void Advance(float seconds);

    static inline float _unscaledDelta = 0;
    static inline float _frameScale = 1;
    static inline float _scale = 1;
    static inline double _now = 0;
    static inline double _unscaledNow = 0;
    static inline std::uint64_t _frame = 0;
};

}  // namespace qv
