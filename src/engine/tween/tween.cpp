/*
 * Keeps the list of running animations, advances them in RunTweens and carries out what Tween
 * handles ask. The list owns the animations and the handles only watch them, so a handle that
 * outlives its animation changes nothing. Apart from ClearTweens, only the end of RunTweens
 * removes entries, so a kill or completion from a callback does not shift the list.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/animation.h"

namespace qv {
namespace {

std::vector<std::shared_ptr<Animation>> animations;

// A step of a sequence is advanced by its chain; run from the list as well, it would move twice a
// frame.
bool RunsByItself(const Animation& animation) {
    return animation.IsLive() && !animation.IsInSequence;
}

// Gives the same handle back whether or not the change was made, so that calls can be chained. On
// a Sequence that is a plain Tween, so its steps have to be added first.
template <class Change>
Tween IfLive(const std::weak_ptr<Animation>& handle, Change change) {
    if (const auto animation = handle.lock(); animation && animation->IsLive()) change(*animation);
    return Tween(handle);
}

void Finish(Animation& animation) {
    // Comes before the callbacks, so that one which completes or kills this tween finds it no
    // longer live.
    animation.End();
    animation.Completed.Invoke();
    animation.Ended.Invoke();
}

// Only over those that exist now: callbacks may start more.
template <class Visit>
void ForEachAnimation(Visit visit) {
    // By index and with a copy of the pointer, since a callback that launches a tween may
    // reallocate the list.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) {
        if (RunsByItself(*animations[i])) visit(std::shared_ptr(animations[i]));
    }
}

}  // namespace

TweenTarget::TweenTarget(const Object& object) : key(object), use(object.Use()) {}

TweenTarget::TweenTarget(const Component& component) : key(component), use(component.Use()) {}

Tween Tween::SetEase(Ease ease) const {
    return IfLive(_animation, [ease](Animation& animation) { animation.Easing = ease; });
}

Tween Tween::Unscaled() const {
    return IfLive(_animation, [](Animation& animation) { animation.IsUnscaled = true; });
}

Tween Tween::ThenBackwards() const {
    return IfLive(_animation, [](Animation& animation) { animation.ReturnsBackwards = true; });
}

Tween Tween::OnUpdate(Owner owner, Action action) const {
    return IfLive(_animation, [&](Animation& animation) { animation.Updated.AddListener(owner, std::move(action)); });
}

Tween Tween::OnComplete(Owner owner, Action action) const {
    return IfLive(_animation, [&](Animation& animation) { animation.Completed.AddListener(owner, std::move(action)); });
}

Tween Tween::OnEnd(Owner owner, Action action) const {
    return IfLive(_animation, [&](Animation& animation) { animation.Ended.AddListener(owner, std::move(action)); });
}

Tween Tween::Pause() const {
    return IfLive(_animation, [](Animation& animation) { animation.IsPaused = true; });
}

Tween Tween::Play() const {
    return IfLive(_animation, [](Animation& animation) { animation.IsPaused = false; });
}

void Tween::Complete() const {
    IfLive(_animation, [](Animation& animation) {
        // A tween that plays backwards lands on its start, and a looping sequence on the end of
        // its current pass.
        animation.JumpToEnd();
        Finish(animation);
    });
}

void Tween::Kill() const {
    IfLive(_animation, [](Animation& animation) {
        animation.End();
        animation.Ended.Invoke();
    });
}

bool Tween::IsActive() const {
    return Subscription(_animation).IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_animation.lock()->IsPaused;
}

Tween TweenFraction(TweenTarget target, float seconds, Action begin, std::function<void(float)> apply) {
    return Tween(Launch(std::make_shared<Stretch>(target, seconds, std::move(begin), std::move(apply))));
}

void KillTweens(TweenTarget target) {
    ForEachAnimation([&](const auto& animation) {
        // Steps are not visited, so a tween inside a sequence goes on unless the sequence itself
        // has this target.
        if (animation->Key == target.key) Tween(animation).Kill();
    });
}

void CompleteTweens(TweenTarget target) {
    ForEachAnimation([&](const auto& animation) {
        if (animation->Key == target.key) Tween(animation).Complete();
    });
}

std::weak_ptr<Animation> Launch(std::shared_ptr<Animation> animation) {
    return animations.emplace_back(std::move(animation));
}

void RunTweens() {
    ForEachAnimation([](const auto& animation) {
        const float seconds = animation->IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // With no time passing even the begin callback waits, so the starting value is read once
        // time moves again.
        if (animation->IsPaused || seconds == 0) return;
        const bool hasArrived = animation->Advance(seconds).has_value();
        animation->Updated.Invoke();
        // An Updated callback may have killed or completed it already.
        if (hasArrived && animation->IsLive()) Finish(*animation);
    });
    std::erase_if(animations, [](const auto& animation) { return !RunsByItself(*animation); });
}

void ClearTweens() {
    animations.clear();
}

}  // namespace qv
