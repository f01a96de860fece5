/*
 * Runs the fighter's timed abilities: fever, laser, double shot, freeze and the warning for empty
 * ammunition. Setting a reactive flag starts an ability through its watcher, and the end of a
 * timer clears the flag again. WatchFlags and WireTimers set up this loop once, while
 * UpdateAbilities corrects timers and firing interval in each frame.
 */
#include "engine/reactive/timers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "shooter/effects/flash_sprite_effect.h"
#include "shooter/fighter/player.h"

namespace qv {

void Player::WatchFlags() {
    _flashEffect = Self().Get<FlashSpriteEffect>();
    IsDoubleBullet.Subscribe(this, [this](bool isOn) {
        if (isOn) DoubleBulletNum += Globals.DefaultDoubleShotNum;
    });
    // The flag works as a request: it is cleared after the event, and that second change returns
    // at the first check.
    IsBulletFire.Subscribe(this, [this](bool isAsked) {
        if (!isAsked || Globals.IsPauseGame) return;
        OnBulletFire.Invoke();
        IsBulletFire = false;
    });
    IsLife.Subscribe(this, [this](bool isLife) {
        if (isLife) return;
        // Abilities are completed before the death is announced, so listeners meet a fighter
        // without fever or laser.
        for (CustomTimer* timer : {&_feverTimer, &_laserFireTimer, &_laserTimer}) timer->Complete();
        OnPlayerDie.Invoke();
    });
    IsFlashColor.Subscribe(this, [this](bool isOn) { _flashEffect->IsFlash = isOn; });
    IsFever.Subscribe(this, [this](bool isOn) {
        if (isOn) StartFever();
    });
    IsLaserBullet.Subscribe(this, [this](bool isOn) { SwitchLaser(isOn); });
    IsFireEffect.Subscribe(this, [this](bool isShown) { ShowExhaust(isShown); });
}

void Player::WireTimers() {
    constexpr float kEmptyWarningSeconds = 3;
    // Timers on this stream stand still while the fighter is stopped or the game is paused, so no
    // ability time is lost.
    const FrameStream live = Frames().Where([this] { return !IsStop && !Globals.IsPauseGame; });
    _laserFireTimer.IsLoop = true;
    _bulletEmptyTimer.Duration = _bulletEmptyTimer.DefaultDuration = kEmptyWarningSeconds;

    _laserTimer.TimerUpdate(live, [this] { IsLaserBullet = false; });
    _laserFireTimer.TimerUpdate(live, [this] {
        // The beat goes on while the fighter is frozen or held, but such beats pass without a
        // beam.
        if (CanFire()) OnLaserFire.Invoke();
    });
    _feverTimer.TimerUpdate(live, [this] {
        IsFever = false;
        IsFlashColor = false;
        MoveInterval = MoveDuration = BaseInterval();
    });
    _touchTimer.TimerUpdate(live, [this] {
        IsDoubleBullet = false;
        // Fever uses the same flash, so the end of a tap must not switch it off.
        if (!IsFever) IsFlashColor = false;
    });
    _frozenTimer.TimerUpdate(live, [this] { IsFrozen = false; });
    _bulletEmptyTimer.TimerUpdate(live.Where([this] { return MoveNum <= 0; }), [this] { OnEnmptyBullet.Invoke(); });
}

void Player::UpdateAbilities() {
    SetStopPlayerAbility(Globals.IsNextStageStop);
    if (MoveNum <= 0) {
        _bulletEmptyTimer.IsUpdate = true;
    } else {
        // Any ammunition sets the warning back, so it takes three unbroken seconds without bullets
        // to raise it.
        _bulletEmptyTimer.NowTime = 0;
    }
    // Halved from the base, not from the current value: a base of 0.6 stays at 0.3 however many
    // frames pass.
    if (IsFever && !Globals.IsPauseGame) MoveInterval = MoveDuration = BaseInterval() / 2;
}

void Player::StartFever() {
    IsFlashColor = true;
    _feverTimer.StartOrExtend(Globals.FeverTime);
}

void Player::SwitchLaser(bool isOn) {
    if (!isOn) {
        _laserFireTimer.IsUpdate = false;
        // Lets the next laser begin with a full interval.
        _laserFireTimer.NowTime = 0;
    } else if (_laserTimer.StartOrExtend(Globals.DefaultLaserDuration)) {
        _laserFireTimer.StartOrExtend(BaseInterval());
    }
}

// Drift and CanFire read the flag, and the end of the timer clears it.
void Player::SetFrozen(float duration) {
    IsFrozen = true;
    _frozenTimer.DefaultDuration = duration;
    _frozenTimer.StartOrExtend(duration);
}

void Player::ShowExhaust(bool isShown) {
    constexpr float kFlickerSeconds = 0.05f;
    _FireSpriteRenderer->SetActive(isShown);
    // Stops an earlier flicker first, so that two never alternate the sprite together.
    _exhaustFlicker.Cancel();
    if (!isShown) return;
    _exhaustFlicker = Every(this, kFlickerSeconds, [this, frame = 0]() mutable {
        frame = 1 - frame;
        _FireSpriteRenderer->Sprite = _fireSprite[frame];
    });
}

}  // namespace qv
