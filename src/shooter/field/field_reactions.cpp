/*
 * Plays out what enemies set off: a faster formation, healed neighbours, and a frost missile that
 * freezes the fighter. The lasting looks are checked frame by frame against what carries them, so
 * they end with the enemy, the freeze or the stage. The freeze is a chain: missile impact, a start
 * animation, then ice that follows the fighter until it thaws. The effect manager and the fighter
 * are used without a null check, so InitSkarn has to run first.
 */
#include "engine/reactive/timers.h"
#include "foundation/media/resource_manager.h"
#include "foundation/media/vibrator.h"
#include "services/games/achievement_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/effects/particle_projectile.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"

namespace qv {
namespace {

bool IsStageOver() {
    return Globals.IsNextStageStop || Globals.IsChangeScene;
}

// The effect keeps to the enemy, and ends when the enemy does.
void Attach(EffectBase& effect, Enemy& enemy, Vec3 offset) {
    // The handle turns false once the enemy is gone, and that ends the loop; a plain reference
    // could not tell.
    const Rented<Enemy> carrier(enemy);
    effect.Self().LateFrames().While(
        effect.Use(), [carrier] { return static_cast<bool>(carrier); },
        [&effect, carrier, offset] { effect.SetPosition(carrier->Position() + offset); }, [&effect] { effect.Die(); });
}

}  // namespace

void Game_SkarnManager::SpeedUp() {
    constexpr int kMoves = 10;
    EnemyMgr->DoActionAfterMove(kMoves, [this] { EnemyMgr->IsSpeedUp = false; });
    // Tested before ShowSpeedUp raises the flag. A second speed-up during the first does not start
    // the look again but still halves the interval, so two leave a quarter of it.
    if (!EnemyMgr->IsSpeedUp) ShowSpeedUp();
    EnemyMgr->MoveIntervalTime /= 2;
}

void Game_SkarnManager::ShowSpeedUp() {
    constexpr float kBlinkSeconds = 0.2f;
    constexpr int kPlays = 100;
    EnemyManager& formation = *EnemyMgr;
    formation.IsSpeedUp = true;
    // The recolouring waits until the formation's ReverseTimer has run out. It belongs to the
    // look's scope, so it is dropped if the look ends sooner.
    After(_speedUpLook, formation.ReverseTimer.TimeLeft(), [&formation] {
        formation.SetAllEnemyMaterial(ResourceManager::GetInstance().LoadSpriteMaterial()[1]);
        formation.SetAllEnemyColor(kTransparent);
        formation.SetIntervalTwoColor({1, 0, 0, 1}, kTransparent, kBlinkSeconds);
    });

    std::vector<Rented<EffectBase>> marks;
    for (const auto& enemy : formation.GetEnemyOfLife()) {
        EffectBase& mark = _effectMgr->CreateEffect(EffectType::Effect_SpeedUp, EffectAnimationType::Effect_Loop,
                                                    enemy->Position(), 0, kPlays);
        Attach(mark, *enemy, {0, 0.2f, 0});
        marks.emplace_back(mark);
    }
    const auto end = [this, marks] {
        _speedUpLook.End();
        EnemyMgr->ResetEnemy();
        // A mark may have died with its enemy by now, hence the check of the handle.
        for (const auto& mark : marks) {
            if (mark) mark->Die();
        }
    };
    // The flag is already true here, so the change awaited is its fall to false. Subscribed before
    // the flag was raised, this would end the look at once.
    formation.IsSpeedUp.SubscribeToChanges(_speedUpLook, [end](bool) { end(); });
    GlobalFrames().When(_speedUpLook, IsStageOver, end);
}

void Game_SkarnManager::HealAround(const EnemyData& data) const {
    // Covers the enemy's own cells and a ring of one around them, cut at the edges of the grid.
    // Size 2 at column 3 gives columns 2 to 5; size 1 at column 0 gives 0 and 1.
    for (int column = std::max(data.EnemyX - 1, 0); column <= std::min(data.EnemyX + data.Size, Globals.EnemyX - 1);
         ++column) {
        for (int row = std::max(data.EnemyY - 1, 0); row <= std::min(data.EnemyY + data.Size, Globals.EnemyY - 1);
             ++row) {
            Enemy* neighbour = EnemyMgr->GetEnemy(column, row);
            if (neighbour && !neighbour->EnemyCharacteristic.IsSubEnemy) Heal(*neighbour);
        }
    }
    for (const auto& big : EnemyMgr->GetBigEnemyListOfArray(data.EnemyX, data.EnemyY, data.Size)) Heal(*big);
}

void Game_SkarnManager::Heal(Enemy& enemy) const {
    enemy.Hp = enemy.Hp + 1;
    enemy.SetHpObject(true);
    enemy.DOColor({0, 1, 0, 1}, 0.7f, true);
    Attach(_effectMgr->Burst(ParticleImpactType::HealGreen, enemy.Position(), 6, Vec3(0.3f)), enemy, Vec3(0));
}

void Game_SkarnManager::LaunchFrostMissile(const Enemy& enemy) {
    auto& missile = _effectMgr->CreateProjectileEffect(ParticleProjectileType::FrostMissile, enemy.Position(),
                                                       PlayerAirplane->Position());
    missile.SetParticleScale(Vec3(0.5f));
    missile.IsSlowRotate = false;
    missile.MoveSpeed = 6;
    // The target is renewed each frame, so the missile follows a moving fighter. Tying this to the
    // missile's use keeps the captured reference from outliving it.
    missile.Frames().Subscribe({this, missile.Use()},
                               [this, &missile] { missile.TargetPosition = PlayerAirplane->Position(); });
    missile.OnImpactParticlePlay.AddListener(this, [this] { FreezeFighter(); });
}

void Game_SkarnManager::FreezeFighter() {
    constexpr float kFrozenSeconds = 3;
    constexpr float kShiverSeconds = 0.5f;
    constexpr int kShivers = 6;
    AchievementManager::GetInstance().ApplyAchievement(GPGSIds::achievement_18);
    _effectMgr->PlayOnce(EffectType::Effect_FrozenStart, PlayerAirplane->Position())
        .OnFinishAnimation.AddListener(this, [this] { EncaseFighter(); });
    PlayerAirplane->SetFrozen(kFrozenSeconds);
    // Six pulses at half a second span the three frozen seconds. While the field is stopped a tick
    // is kept but not counted, just as the frozen timer stands still then.
    RepeatWhile(this, kShiverSeconds, [this, left = kShivers]() mutable {
        if (Globals.IsNextStageStop) return false;
        if (_isStopSkarn) return true;
        Vibrator::Vibrate(VibrateIntensityTag::Weak_Short);
        return --left > 0;
    });
}

void Game_SkarnManager::EncaseFighter() {
    constexpr int kPlays = 1000;
    Player& fighter = *PlayerAirplane;
    const Rented<EffectBase> ice(_effectMgr->CreateEffect(
        EffectType::Effect_FrozenLoop, EffectAnimationType::Effect_Loop, fighter.Position(), 0.5f, kPlays));
    const auto isFrozen = [&fighter] { return fighter.IsFrozen && fighter.IsLife && !IsStageOver(); };
    const auto follow = [&fighter, ice] {
        if (ice) ice->SetPosition(fighter.Position());
    };
    // Death or the end of the stage can break the loop while the frozen timer still runs, so
    // ResetPlayer completes it.
    GlobalFrames().While(this, isFrozen, follow, [&fighter, ice] {
        if (ice) ice->Die();
        fighter.ResetPlayer();
    });
}

}  // namespace qv
