/*
 * Builds a chain of animations step by step, in which waits and calls are steps too, with nothing
 * to apply.
 */
#include "engine/tween/animation.h"

namespace qv {
namespace {

std::shared_ptr<Chain> ChainOf(const std::weak_ptr<Animation>& handle) {
    return std::static_pointer_cast<Chain>(handle.lock());
}

}  // namespace

Sequence::Sequence(TweenTarget target) : Tween(Launch(std::make_shared<Chain>(target))), _target(target) {}

Sequence Sequence::Then(const Tween& tween) const {
    const auto chain = ChainOf(_animation);
    if (const auto step = tween._animation.lock(); chain && step) {
        // RunTweens passes over the step from now on, and the chain's pointer keeps it alive once
        // the list drops it.
        step->IsInSequence = true;
        chain->Steps.push_back(step);
    }
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    return Then(TweenFraction(_target, seconds, {}, {}));
}

Sequence Sequence::Call(Owner owner, Action action) const {
    // A step of no length passes all its time on, so the next one begins in the same frame.
    return Then(TweenFraction(_target, 0, {}, {}).OnComplete(owner, std::move(action)));
}

Sequence Sequence::Loop() const {
    if (const auto chain = ChainOf(_animation)) chain->Loops = true;
    return *this;
}

}  // namespace qv
