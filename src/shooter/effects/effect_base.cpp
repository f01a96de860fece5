/*
 * Runs an effect from its arming to its end. SetAnimationType starts the timer, if there is one,
 * and watches for a scene change; the animator's end event leads to AnimationEnd, which replays a
 * loop or lets the effect die. Every death goes through IsLife, whose change calls End: a pooled
 * effect is reset and announces its finish, another is destroyed.
 */
#include "shooter/effects/effect_base.h"

#include "engine/physics/box_collider.h"
#include "engine/reactive/timers.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/motion.h"
#include "foundation/data/globals.h"
#include "shooter/effects/flash_sprite_effect.h"

namespace qv {

EffectBase::EffectBase() {
    IsLife.SubscribeToChanges(this, [this](bool isLife) {
        if (!isLife) End();
    });
}

void EffectBase::OnCreate() {
    _animator = Self().Get<Animator>();
    if (_animator) _animator->OnAnimationEnd.AddListener(this, [this] { AnimationEnd(); });
}

void EffectBase::OnRecycle() {
    IsFadeOut = IsUi = false;
    // A use may end during AnimationStop, with the speed still at 0.
    if (_animator) _animator->Speed = 1;
    // Takes away only a collider that AddCollider added; one that the object already had stays.
    if (_addedCollider) _addedCollider->Remove();
    _addedCollider = nullptr;
}

void EffectBase::End() {
    // An effect outside a pool goes without raising OnFinishAnimation, so only listeners of pooled
    // effects hear of the end.
    if (!IsPooling) {
        Self().Recycle();
        return Self().Destroy();
    }
    // First, since a listener may rent this very copy again.
    ResetEffect();
    OnFinishAnimation.Invoke();
}

void EffectBase::SetAnimationType(EffectAnimationType animation) {
    AnimationType = animation;
    if (animation == EffectAnimationType::Effect_Destroy && Delay > 0) {
        // While Delay is positive, the end of the clip is ignored. When the time is up, the delay
        // is set to the mark that AnimationEnd looks for, so the same path ends the effect, fade
        // included.
        After(Use(), Delay, [this] {
            Delay = kUntilAnimationEnds;
            AnimationEnd();
        });
    }
    // An effect may be armed more than once, and only the latest watch is kept.
    _lifeDisposable.Cancel();
    _lifeDisposable = GlobalFrames().When(
        Use(), [] { return Globals.IsChangeScene; }, [this] { Die(); });
}

void EffectBase::AnimationEnd() {
    // The animator may still report an end after the effect has died.
    if (!IsLife) return;
    if (AnimationType == EffectAnimationType::Effect_Loop) EndOfLoop();
    if (AnimationType == EffectAnimationType::Effect_Destroy && Delay == kUntilAnimationEnds) FadeOutAndDie();
}

void EffectBase::EndOfLoop() {
    // Counts plays: Loop 3 replays at 2 and at 1 and dies at 0, so it plays three times. Both 0
    // and 1 give a single play.
    if (--Loop <= 0) return Die();
    After(Use(), Delay, [this] {
        if (IsActive() && _animator) _animator->Replay();
    });
}

void EffectBase::FadeOutAndDie() {
    auto* graphic = Self().Get<Graphic>();
    if (!IsFadeOut || !graphic) return Die();
    // The effect stays alive during the fade, and its death waits for the fade to finish.
    TweenFade(*graphic, 0, FadeDuration).OnComplete(this, [this] { Die(); });
}

void EffectBase::DOScale(Vec3 scale, float duration, bool isBackward) const {
    const Tween growth = TweenScale(Self(), scale, duration).SetEase(Ease::Linear);
    if (isBackward) growth.ThenBackwards();
}

void EffectBase::AnimationStop(float duration) const {
    if (!_animator) return;
    _animator->Speed = 0;
    After(Use(), duration, [this] { _animator->Speed = 1; });
}

void EffectBase::SetColor(Color color) const {
    if (auto* sprite = Self().Get<SpriteRenderer>()) sprite->Tint = color;
}

BoxCollider& EffectBase::AddCollider() {
    if (!Self().Get<BoxCollider>()) _addedCollider = Self().Add<BoxCollider>();
    BoxCollider& collider = *Self().Get<BoxCollider>();
    // Without a sprite the collider keeps the size it has.
    if (const auto* sprite = Self().Get<SpriteRenderer>()) collider.Size = sprite->LocalBounds().Size();
    return collider;
}

void EffectBase::ResetEffect() {
    IsPooling = IsFadeOut = IsUi = false;
    if (FlashEffect) FlashEffect->IsFlash = false;
}

}  // namespace qv
