#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/reactive/reactive.h"
#include "engine/scene/component.h"
#include "foundation/core/custom_timer.h"
#include "foundation/data/globals.h"

namespace qv {

class FlashSpriteEffect;
class SpriteRenderer;

// The area in which a tap grants the double shot.
constexpr std::string_view kFieldTag = "Game_Skarn";

// The fighter. It decides when to fire; the field decides where and what.
class Player : public Component {
public:
    PlayerType PlayerAirplaneType = PlayerType::Player1;

    Event_Default OnMove;
    Event_Default OnBulletFire;
    Event_Default OnLaserFire;
    Event_Default OnPlayerDie;
    Event_Default OnEnmptyBullet;

    Reactive<bool> IsBulletFire;
    Reactive<bool> IsLife{true};
    Reactive<bool> IsDoubleBullet;
    Reactive<bool> IsLaserBullet;
    Reactive<bool> IsFlashColor;
    Reactive<bool> IsFever;
    Reactive<bool> IsFireEffect;

    Vec3 StartPosition{0, 0.8f, 0};
    float MoveInterval = GlobalState::DefaultMoveValue[0];
    float MoveDuration = GlobalState::DefaultMoveValue[0];
    // The drift is held; aiming and firing are held; an ice shot holds both; everything is held.
    bool IsNormalMoveStop = true;
    bool IsTargetMoveStop = true;
    bool IsFrozen = false;
    bool IsStop = false;
    int BulletFireNum = 0;
    // The ammunition.
    int MoveNum = 0;
    int DoubleBulletNum = 0;
    int HitRate = GlobalState::DefaultHitRate;
    float Damage = 0;
    Ref<SpriteRenderer> _FireSpriteRenderer;

    void SetPlayerData(PlayerType player, int level);
    void StartPlayerMove();
    void SetStop(bool isStop) { IsTargetMoveStop = IsNormalMoveStop = isStop; }
    void SetFrozen(float duration);
    void SetStopPlayerAbility(bool isStop) { _laserTimer.IsStop = _feverTimer.IsStop = isStop; }
    void SetSprite(SpritePtr sprite) const;
    void ResetPlayer() { _frozenTimer.Complete(); }
    BulletType GetBulletType() const;
    std::vector<Vec3> GetBulletStartPos(BulletType bullet, int bulletNum) const;

    // How far from the middle the fighter goes by itself.
    static float Range() { return Globals.CameraWidth / 2.4f; }

private:
    void OnCreate() override;
    void OnStart() override;
    void WatchFlags();
    void WireTimers();
    void StartFever();
    void SwitchLaser(bool isOn);
    void ShowExhaust(bool isShown);
    void UpdateAbilities();
    void ReadTap();
    void Drift();
    bool CanFire() const;
    float BaseInterval() const { return GlobalState::DefaultMoveValue[Index(PlayerAirplaneType)]; }

    int _lrMove = -1;
    bool _isTurn = false;
    CustomTimer _laserTimer;
    CustomTimer _laserFireTimer;
    CustomTimer _feverTimer;
    CustomTimer _touchTimer;
    CustomTimer _frozenTimer;
    CustomTimer _bulletEmptyTimer;
    Ref<FlashSpriteEffect> _flashEffect;
    std::vector<SpritePtr> _fireSprite;
    Subscription _fireTick;
    Subscription _exhaustFlicker;
    Vec2 _pressPoint{0};
};

}  // namespace qv
