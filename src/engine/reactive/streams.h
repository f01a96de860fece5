#pragma once

#include "engine/reactive/subscription.h"

namespace qv {

// When in the frame a stream emits. Late streams follow the timers and tweens: they are for what trails other motion.
enum class FramePhase { Objects, Global, Late };

// Emits once a frame, also at time scale 0. An object's stream is silent while the object is inactive.
class FrameStream {
public:
    // The global stream, which never falls silent.
    FrameStream() = default;
    FrameStream(FramePhase phase, Life source, const bool& isSourceActive)
        : _phase(phase), _source(source), _isSourceActive(&isSourceActive) {}

    // The same stream without the frames in which `condition` is false.
    FrameStream Where(Condition condition) const;

    Subscription Subscribe(Owner owner, Action action) const;

    // Runs `action` in the first frame in which `condition` holds, and ends.
    Subscription When(Owner owner, Condition condition, Action action) const;

    // Runs `action` every frame until `condition` first fails, then `onEnd`, and ends.
    Subscription While(Owner owner, Condition condition, Action action, Action onEnd = {}) const;

private:
    // Either `action` every frame, or `step`, which answers whether to go on.
    Subscription Run(Owner owner, Action action, Condition step) const;

    FramePhase _phase = FramePhase::Global;
    Life _source;
    const bool* _isSourceActive = nullptr;
    Condition _filter;
};

inline FrameStream GlobalFrames() {
    return {};
}

Subscription NextFrame(Owner owner, Action action);

// Hands `onChange` the value of `read()` at once, and again in every frame in which it differs from the last one seen.
template <class Read, class OnChange>
Subscription Watch(Owner owner, Read read, OnChange onChange) {
    auto first = read();
    Subscription subscription = GlobalFrames().Subscribe(owner, [read, onChange, last = first]() mutable {
        if (auto value = read(); value != last) onChange(last = value);
    });
    onChange(first);
    return subscription;
}

// The engine's side.
void RunFrameStreams(FramePhase phase);
void ClearFrameStreams();

}  // namespace qv
