/*
 * Plays queued messages in order; the one on show stays at the front of the queue until it has
 * faded out.
 */
#include "services/host/toast_queue.h"

#include <algorithm>

#include "engine/widgets/canvas_group.h"

namespace qv {

void ToastQueue::Push(Template toast) {
    if (std::any_of(_waiting.begin(), _waiting.end(), [&](const Template& other) { return other.name == toast.name; }))
        return;
    _waiting.push_back(std::move(toast));
    // A size of 1 means nothing was showing; otherwise the running message starts the next one
    // itself.
    if (_waiting.size() == 1) ShowNext();
}

void ToastQueue::ShowNext() {
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kStaySeconds = 2;
    auto& toast = _waiting.front().Instantiate<CanvasGroup>(&Self());
    toast.Alpha = 0;
    toast.BlocksPresses = false;
    Sequence(toast)
        .Then(TweenFade(toast, 1, kFadeSeconds))
        .Wait(kStaySeconds)
        .Then(TweenFade(toast, 0, kFadeSeconds))
        .Unscaled()
        .OnComplete(this, [this, &toast] {
            toast.Self().Destroy();
            // Removed only now, so that Push still finds the showing message's name and drops a
            // repeat.
            _waiting.pop_front();
            if (!_waiting.empty()) ShowNext();
        });
}

}  // namespace qv
