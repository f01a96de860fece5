#pragma once

#include "engine/reactive/reactive.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"
#include "foundation/media/effect_tags.h"

namespace qv {

class Animator;
class BoxCollider;
class FlashSpriteEffect;

// Decides when an effect ends. Whatever follows or dresses an effect belongs to its Use().
class EffectBase : public Component {
public:
    static constexpr float kUntilAnimationEnds = -1;

    EffectBase();

    Event_Default OnFinishAnimation;
    EffectAnimationType AnimationType = EffectAnimationType::Effect_Destroy;
    // Plays left.
    int Loop = 0;
    // The effect's lifetime, or for a loop the pause between plays.
    float Delay = kUntilAnimationEnds;
    float FadeDuration = 0;
    bool IsFadeOut = false;
    bool IsUi = false;
    bool IsPooling = false;
    Reactive<bool> IsLife{true};
    Ref<FlashSpriteEffect> FlashEffect;

    void SetAnimationType(EffectAnimationType animation);
    void AnimationEnd();
    void Die() { IsLife = false; }
    void DOScale(Vec3 scale, float duration, bool isBackward = false) const;
    void AnimationStop(float duration) const;
    void SetColor(Color color) const;
    BoxCollider& AddCollider();
    void ResetEffect();

private:
    void OnCreate() override;
    void OnRecycle() override;
    void End();
    void EndOfLoop();
    void FadeOutAndDie();

    Ref<Animator> _animator;
    Ref<BoxCollider> _addedCollider;
    Subscription _lifeDisposable;
};

}  // namespace qv
