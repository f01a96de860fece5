#pragma once

#include "engine/assets/assets.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace qv {

// Plays one clip, its state "Idle", on the object's sprite or image. It starts over whenever the object is activated.
class Animator : public Component {
public:
    explicit Animator(ClipPtr clip = nullptr) : _clip(std::move(clip)) {}

    float Speed = 1;
    // At the end of the clip, and of every pass of a looping one. A missing clip ends at once.
    Event<> OnAnimationEnd;

    // Replaces the clip, and plays the new one from its start.
    void OverrideClip(ClipPtr clip);
    // Plays "Idle" from its start.
    void Replay();

private:
    void OnCreate() override;
    void OnEnable() override { Replay(); }
    void Advance();
    void ShowFrame() const;

    ClipPtr _clip;
    float _seconds = 0;
    bool _hasEnded = false;
};

}  // namespace qv
