#pragma once

#include "engine/core/math.h"
#include "engine/reactive/subscription.h"
#include "engine/tween/ease.h"

namespace qv {

class Animation;
class Component;
class Object;

// What a tween animates. It is the key for KillTweens and CompleteTweens, and the tween ends silently when the
// target is destroyed or its object returns to a pool. An object and its components are different targets.
struct TweenTarget {
    TweenTarget(const Object& object);
    TweenTarget(const Component& component);

    Life key;
    Life use;
};

// A handle on a running animation; every operation is harmless on an empty or finished one. A tween plays from the
// moment it is made, on scaled time and with the out-quad ease, and reads its starting value at its first step.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Animation> animation) : _animation(std::move(animation)) {}

    Tween SetEase(Ease ease) const;
    Tween Unscaled() const;
    // On reaching its end the tween plays backwards, and completes at its start.
    Tween ThenBackwards() const;

    Tween OnUpdate(Owner owner, Action action) const;
    Tween OnComplete(Owner owner, Action action) const;
    // After completion, and also when the tween is killed.
    Tween OnEnd(Owner owner, Action action) const;

    Tween Pause() const;
    Tween Play() const;
    // Jumps to the end and runs the completion callbacks.
    void Complete() const;
    // Stops where it is, without them.
    void Kill() const;

    bool IsActive() const;
    bool IsPlaying() const;

protected:
    friend class Sequence;
    std::weak_ptr<Animation> _animation;
};

// Steps played one after another. The tweens in it read their starting values anew on every pass.
class Sequence : public Tween {
public:
    explicit Sequence(TweenTarget target);

    Sequence Then(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Owner owner, Action action) const;
    Sequence Loop() const;

private:
    TweenTarget _target;
};

// The general form: `begin` runs at the first step, `apply` at every step with the eased fraction.
Tween TweenFraction(TweenTarget target, float seconds, Action begin, std::function<void(float)> apply);

template <class T, class Get, class Set>
Tween TweenValue(TweenTarget target, Get get, Set set, T to, float seconds) {
    auto from = std::make_shared<T>();
    return TweenFraction(
        target, seconds, [from, get] { *from = get(); },
        [from, set, to](float fraction) { set(*from * (1 - fraction) + to * fraction); });
}

// `field` must be a member of the target.
template <class T>
Tween TweenField(TweenTarget target, T& field, std::type_identity_t<T> to, float seconds) {
    return TweenValue(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

void KillTweens(TweenTarget target);
void CompleteTweens(TweenTarget target);

// The engine's side.
void RunTweens();
void ClearTweens();

}  // namespace qv
