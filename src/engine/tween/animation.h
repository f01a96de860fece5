#pragma once

#include <optional>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/tween/tween.h"

namespace qv {

// The state behind a Tween handle.
class Animation : public Task {
public:
    explicit Animation(TweenTarget target) : Task({target.key, target.use}), Key(target.key) {}

    // Gives the time left over once the end is reached.
    virtual std::optional<float> Advance(float seconds) = 0;
    virtual void JumpToEnd() = 0;
    virtual void Rewind() = 0;

    Life Key;
    Ease Easing = Ease::OutQuad;
    bool IsPaused = false;
    bool IsUnscaled = false;
    bool ReturnsBackwards = false;
    bool IsInSequence = false;
    Event<> Updated;
    Event<> Completed;
    Event<> Ended;
};

// One stretch of time, over which a fraction goes from 0 to 1.
class Stretch : public Animation {
public:
    Stretch(TweenTarget target, float seconds, Action begin, std::function<void(float)> apply)
        : Animation(target), _duration(seconds), _begin(std::move(begin)), _apply(std::move(apply)) {}

    std::optional<float> Advance(float seconds) override;
    void JumpToEnd() override { Advance(Length()); }
    void Rewind() override { _elapsed.reset(); }

private:
    float Length() const { return ReturnsBackwards ? 2 * _duration : _duration; }

    float _duration;
    std::optional<float> _elapsed;
    Action _begin;
    std::function<void(float)> _apply;
};

class Chain : public Animation {
public:
    using Animation::Animation;

    std::optional<float> Advance(float seconds) override;
    void JumpToEnd() override;
    void Rewind() override;

    std::vector<std::shared_ptr<Animation>> Steps;
    bool Loops = false;

private:
    std::size_t _next = 0;
};

// Hands the animation to the engine, which plays it from now on.
std::weak_ptr<Animation> Launch(std::shared_ptr<Animation> animation);

}  // namespace qv
