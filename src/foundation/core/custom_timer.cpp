#include "foundation/core/custom_timer.h"

#include "engine/core/time.h"

namespace qv {

void CustomTimer::TimerUpdate(const FrameStream& frames, Action onComplete) {
    if (onComplete) OnComplete.AddListener(this, std::move(onComplete));
    frames.Subscribe(this, [this] {
        if (IsUpdate && !IsStop) Advance();
    });
}

bool CustomTimer::StartOrExtend(float seconds) {
    if (IsUpdate) {
        Duration += DefaultDuration;
        return false;
    }
    Duration = DefaultDuration = seconds;
    IsUpdate = true;
    return true;
}

void CustomTimer::Complete() {
    OnComplete.Invoke();
    IsUpdate = false;
    NowTime = 0;
    Duration = DefaultDuration;
}

void CustomTimer::Advance() {
    // Overshoot is dropped, so a period that rounding left a hair short would cost a whole frame more.
    constexpr float kTolerance = 1e-5f;
    NowTime += IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    OnUpdate.Invoke();
    if (NowTime < Duration - kTolerance) return;
    NowTime = 0;
    Duration = DefaultDuration;
    if (!IsLoop) IsUpdate = false;
    OnComplete.Invoke();
}

}  // namespace qv
