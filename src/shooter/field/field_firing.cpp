/*
 * Moves the fighter under an enemy and turns its fire into bullets. Aim chooses an x, glides there
 * and raises IsBulletFire on arrival. FireVolley fills one BulletFireData per muzzle, lets AimShot
 * give it a target, a path or a beam's shape, and hands it to BulletMgr. FirePowerUpBeam goes
 * around these steps and fires a single beam with the skill's own damage.
 */
#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "foundation/media/vibrator.h"
#include "shooter/bullets/bullet_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"

namespace qv {
namespace {

// Back from a beam's middle to its foot.
const Vec3 kToMuzzle{0, -3.2f, 0};
constexpr float kMuzzleSeconds = 2;
constexpr float kUpright = 90;

}  // namespace

void Game_SkarnManager::Aim() {
    constexpr int kFewEnemies = 10;
    constexpr float kSettleSeconds = 0.05f;
    // GetEnemyCount leaves out big enemies, so they are added here.
    const auto enemyCount = EnemyMgr->GetEnemyCount() + std::ssize(EnemyMgr->BigEnemyList);
    if (enemyCount == 0) return;

    Player& fighter = *PlayerAirplane;
    const int roll = Random().Int(1, 101);
    float x = Random().Float(-Player::Range(), Player::Range());
    // With a HitRate of 60 a roll of 60 aims and 61 goes to the random x, unless ten enemies or
    // fewer are left.
    if (enemyCount <= kFewEnemies || roll <= fighter.HitRate) {
        const Enemy* target = EnemyMgr->GetFirstEnemy(true);
        // No enemy is left as a target, so all are opened again, and this call neither moves nor
        // fires.
        if (!target) return EnemyMgr->SetAllEnemyTargeting(true);
        x = target->Position().x;
    }
    TweenMoveX(fighter.Self(), x, fighter.MoveDuration - kSettleSeconds).OnComplete(this, [&fighter] {
        // Checked on arrival because the fighter may have been stopped or lost during the glide.
        if (!fighter.IsTargetMoveStop && fighter.IsLife) fighter.IsBulletFire.Force(true);
    });
}

void Game_SkarnManager::FireVolley() const {
    const Player& fighter = *PlayerAirplane;
    const int extra = fighter.IsDoubleBullet && fighter.MoveNum > 1 ? 1 : 0;
    const BulletType type = fighter.GetBulletType();
    const bool isGuided = type == BulletType::BULLET_BOOM_GUIDED;
    const std::vector<Vec3> muzzles = fighter.GetBulletStartPos(type, fighter.BulletFireNum + extra);
    // Guided targets are drawn for the whole volley at once, which spreads the shots and books
    // their damage; the other kinds are dealt with shot by shot in AimShot.
    const EnemyManager::Enemies targets =
        isGuided ? EnemyMgr->GetRandomEnemyListInArray(static_cast<int>(muzzles.size()), fighter.Damage)
                 : EnemyManager::Enemies{};

    for (int i = 0; i < std::ssize(muzzles); ++i) {
        // IsDeleteUiBullet is set for the first shot, and for the second too when extra is 1,
        // whatever the number of muzzles.
        BulletFireData shot{.BulletDataType = type,
                            .StartPosition = muzzles[i],
                            .Direction = fighter.Self().Up(),
                            .IsDeleteUiBullet = i <= extra,
                            .IsFlashColor = fighter.IsFlashColor,
                            .IsSizeDamageUp = true,
                            .Damage = fighter.Damage};
        if (shot.IsFlashColor) Vibrator::Vibrate(VibrateIntensityTag::Weak_Short);
        // A volley short of targets ends here, with no dust.
        if (isGuided && i >= std::ssize(targets)) return;
        AimShot(shot, isGuided ? &*targets[i] : nullptr);
        BulletMgr->CreateBullet(shot);
    }
    _effectMgr->Burst(ParticleImpactType::BulletDust, fighter.Position(), 0.5f, Vec3(0.2f));
}

void Game_SkarnManager::AimShot(BulletFireData& shot, Enemy* guidedAt) const {
    // A guided shot is not booked again here, as the draw has done so, and a laser books nothing.
    // Other shots book the first enemy in their path.
    if (guidedAt) {
        shot.GuideTo(*guidedAt);
        shot.RotateDuration = 0.1f;
        shot.Speed = 3;
    } else if (IsLaser(shot.BulletDataType)) {
        ShapeFighterLaser(shot);
    } else {
        shot.BookOn(EnemyManager::BookFirstInPath(shot.StartPosition, shot.Direction, shot.Damage));
    }
}

void Game_SkarnManager::ShapeFighterLaser(BulletFireData& shot) const {
    constexpr int kWideFromLevel = 8;
    // From level 8 the beam is four times as wide and lasts twice as long, and its muzzle burst is
    // doubled in scale.
    const bool isWide = UserData.PlayerLevel[Index(PlayerAirplane->PlayerAirplaneType)] >= kWideFromLevel;
    shot.StartAngle = kUpright;
    shot.Speed = 0;
    shot.Size = {isWide ? 1 : 0.25f, 0.65f, 0};
    shot.LaserDuration = isWide ? 0.1f : 0.05f;

    const bool isBlue = shot.BulletDataType == BulletType::BULLET_LASER1;
    _effectMgr->Burst(isBlue ? ParticleImpactType::BlueFatLaserForce : ParticleImpactType::RedFatLaserForce,
                      shot.StartPosition + kToMuzzle, kMuzzleSeconds, Vec3(0.2f, 0.2f, 1) * (isWide ? 2.0f : 1.0f));
}

void Game_SkarnManager::FirePowerUpBeam() const {
    const Vec3 start = PlayerAirplane->GetBulletStartPos(BulletType::BULLET_LASER3, 1).front();
    const auto damage =
        static_cast<float>(ResourceManager::GetInstance().GetSkillValue(SkillType::VerticalLaser).value);
    BulletMgr->CreateBullet({.BulletDataType = BulletType::BULLET_LASER3,
                             .StartPosition = start,
                             .Size = {10, 0.65f, 0},
                             .StartAngle = kUpright,
                             .Damage = damage,
                             .Speed = 0,
                             .LaserDuration = 0.5f});
    _effectMgr->Burst(ParticleImpactType::PurpleFatLaserForce, start + kToMuzzle, kMuzzleSeconds, {0.3f, 0.3f, 1});
}

}  // namespace qv
