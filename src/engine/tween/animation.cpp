#include "engine/tween/animation.h"

#include <algorithm>

namespace qv {

std::optional<float> Stretch::Advance(float seconds) {
    // Thirty frames of 1/60 s must reach 0.5 s although their sum is rounded.
    constexpr float kTolerance = 1e-4f;
    if (!_elapsed && _begin) _begin();
    const float elapsed = _elapsed.value_or(0) + seconds;
    _elapsed = elapsed;

    if (elapsed >= Length() - kTolerance) {
        if (_apply) _apply(ReturnsBackwards ? 0 : 1);
        return std::max(elapsed - Length(), 0.0f);
    }
    const float progress = elapsed / _duration;
    if (_apply) _apply(Eased(Easing, progress > 1 ? 2 - progress : progress));
    return std::nullopt;
}

std::optional<float> Chain::Advance(float seconds) {
    // At most one pass a frame, so that a loop of no length cannot hang.
    for (std::size_t budget = Steps.size() + 1; budget > 0 && IsLive(); --budget) {
        if (_next == Steps.size()) {
            if (!Loops || Steps.empty()) return seconds;
            Rewind();
        }
        Animation& step = *Steps[_next];
        const std::optional<float> left = step.IsLive() ? step.Advance(seconds) : seconds;
        if (!left) break;
        seconds = *left;
        ++_next;
        step.Completed.Invoke();
    }
    return std::nullopt;
}

void Chain::JumpToEnd() {
    while (_next < Steps.size()) {
        Animation& step = *Steps[_next++];
        if (step.IsLive()) step.JumpToEnd();
        step.Completed.Invoke();
    }
}

void Chain::Rewind() {
    _next = 0;
    for (const auto& step : Steps) step->Rewind();
}

}  // namespace qv
