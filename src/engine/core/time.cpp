/*
 * Runs the frame clock, one clamped step per call.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace qv {

void Time::Reset() {
    _unscaledDelta = 0;
    _frameScale = _scale = 1;
    _now = _unscaledNow = 0;
    _frame = 0;
}

void Time::Advance(float seconds) {
    _unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    // Fixed before Delta() is read, so SetScale leaves this frame alone.
    _frameScale = _scale;
    _now += Delta();
    _unscaledNow += _unscaledDelta;
    ++_frame;
}

}  // namespace qv
