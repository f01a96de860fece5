#pragma once

#include <string_view>

#include "engine/reactive/reactive.h"
#include "engine/scene/component.h"
#include "foundation/core/custom_timer.h"

namespace qv {

class BulletManager;
class EffectBase;
class EffectManager;
class Enemy;
class EnemyManager;
class ItemManager;
class Player;
class PlayerManager;
class SkillManager;
struct BulletFireData;

constexpr std::string_view kDeadLineTag = "DeadLine";

// The shooter field: it ties the fighter, the formation, bullets and skills together.
class Game_SkarnManager : public Component {
public:
    Ref<PlayerManager> PlayerMgr;
    Ref<BulletManager> BulletMgr;
    Ref<EnemyManager> EnemyMgr;
    Ref<SkillManager> SkillMgr;
    Ref<ItemManager> ItemMgr;
    Ref<Player> PlayerAirplane;

    // The run switch. False holds the fighter only; Stop holds the formation too.
    Reactive<bool> IsStart;
    Event_Default OnShowBonusStage;
    Event_Default OnFinishPlayerFinishMove;
    // A slot spin is pending.
    bool IsPrepareStart = false;
    // The "EMPTY" note is on screen.
    bool IsBulletEmpty = false;
    CustomTimer StageTimer;

    void InitSkarn(PlayerType player);
    void Stop();
    void ResetPlayer() const;

private:
    // The run (game_skarn_manager.cpp)
    void OnCreate() override;
    void WireBonusTimer();
    void WireEvents();
    void Switch(bool isRunning);
    void PrepareStage(bool clear) const;
    void SendFighterHome() const;
    void HookEnemy(Enemy& enemy);
    void ExplodeFighter() const;

    // Shots (field_firing.cpp, field_hits.cpp)
    void Aim();
    void FireVolley() const;
    // A guided shot flies at its enemy; a laser takes the fighter's beam; any other shot is aimed along its line.
    void AimShot(BulletFireData& shot, Enemy* guidedAt) const;
    void ShapeFighterLaser(BulletFireData& shot) const;
    void FirePowerUpBeam() const;
    void HookBullet(Bullet& bullet);
    void Hit(Bullet& bullet, Enemy& enemy) const;
    void HitWithPlainShot(Bullet& bullet, Enemy& enemy) const;
    void EndBullet(const Bullet& bullet) const;
    void ExplodeEnemy(const Enemy& enemy) const;
    void KillEnemy(Enemy& enemy) const;

    // Skills (skills/field_*.cpp)
    void WireSkills();
    void UseHorizontalLaser();
    void UseVerticalLaser();
    void UseGuidedMissiles();
    void MarkAndLaunch(BulletFireData missile, float waitSeconds);
    void UseLightning();
    void StrikeLightning(int strikes, float damage) const;
    void UseNuclear();
    void UseFreeze();
    void CoverWithIce(int seconds);
    // A sparkle over the cell after `delay`, unless the ice has gone by then.
    void TwinkleOnIce(EffectBase& ice, float delay, int row, int column);
    void UseEmp();
    void UseRewind();

    // What dying enemies do (field_reactions.cpp)
    void SpeedUp();
    void ShowSpeedUp();
    void HealAround(const EnemyData& data) const;
    void Heal(Enemy& enemy) const;
    void LaunchFrostMissile(const Enemy& enemy);
    void FreezeFighter();
    void EncaseFighter();

    Ref<EffectManager> _effectMgr;
    CustomTimer _bonusStageTimer;
    bool _isStopSkarn = false;
    Scope _speedUpLook;
};

}  // namespace qv
