#pragma once

#include "engine/reactive/streams.h"
#include "foundation/core/events.h"

namespace qv {

// Counts scaled seconds over the frames of a stream that its owner supplies.
class CustomTimer : public Tracked {
public:
    float NowTime = 0;
    float Duration = 0;
    // What Duration returns to after each completion.
    float DefaultDuration = 0;
    bool IsUpdate = false;
    // Running, but held.
    bool IsStop = false;
    bool IsLoop = false;
    // Goes on while the game is paused.
    bool IsUnscaled = false;
    Event_Default OnUpdate;
    Event_Default OnComplete;

    // `onComplete` ends with the timer, so it may use whatever holds the timer.
    void TimerUpdate(const FrameStream& frames, Action onComplete = {});

    // 0 for an idle timer.
    float TimeLeft() const { return IsUpdate ? Duration - NowTime : 0; }

    // Starts an idle timer for `seconds`, and answers true; gives a running one its default duration more.
    bool StartOrExtend(float seconds);

    // Raises OnComplete even on an idle timer.
    void Complete();

private:
    void Advance();
};

}  // namespace qv
