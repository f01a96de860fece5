/*
 * Settles what happens when bullets and enemies meet, and when either dies. HookBullet joins a
 * bullet to the field: a touch goes through Hit, which deals damage according to the bullet's
 * type, and the bullet's end goes through EndBullet, which plays its effect. Both also take booked
 * damage off TargetDamage, so that it does not go on counting shots that are no longer on their
 * way. KillEnemy removes a dead enemy, lets its ability strike back and reports the end of the
 * stage.
 */
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/motion.h"
#include "foundation/core/utilities.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/vibrator.h"
#include "services/games/achievement_manager.h"
#include "shooter/bullets/bullet.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/effects/flash_sprite_effect.h"
#include "shooter/effects/particle_box_shape.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"

namespace qv {
namespace {

constexpr float kCircleSeconds = 0.5f;
constexpr float kCircleGrowthSeconds = 0.25f;

// Null for anything else, and for everything between stages.
Enemy* StruckEnemy(const BoxCollider& collider) {
    return !Globals.IsNextStageStop && collider.Self().Tag == kEnemyTag ? collider.Self().Get<Enemy>() : nullptr;
}

void PlayFireSound(const BulletFireData& shot) {
    constexpr float kSteepAngle = 40;
    AudioManager& audio = AudioManager::GetInstance();
    // The two are compared by index, so bullet types and player types must keep matching
    // positions.
    if (Index(shot.BulletDataType) == Index(UserData.PlayerType)) {
        audio.Play(AudioSourceType::AUDIOSRC_EFFECT4,
                   shot.IsFlashColor ? AudioType::AUDIO_BULLET_FIRE2 : AudioType::AUDIO_BULLET_FIRE);
    } else if (IsLaser(shot.BulletDataType) && shot.BulletDataType != BulletType::BULLET_LASER_END) {
        audio.Play(AudioSourceType::AUDIOSRC_LOW_VOLUMN2, shot.StartAngle > kSteepAngle
                                                              ? AudioType::AUDIO_SKILL_VERTICAL_LASER
                                                              : AudioType::AUDIO_SKILL_HOLIZENTAL_LASER);
    }
}

void ReleaseBooking(const BulletFireData& shot) {
    if (Enemy* booked = shot.BookedEnemy()) booked->EnemyCharacteristic.TargetDamage -= shot.Damage;
}

EffectBase& FlashCircle(Vec3 position) {
    EffectBase& circle = EffectManager::GetInstance().PlayOnce(EffectType::Effect_CircleBoom, position, kCircleSeconds);
    const auto size = static_cast<float>(CosmeticRandom().Int(4, 10));
    circle.FlashEffect->IsFlash = true;
    circle.DOScale({size, size, 1}, kCircleGrowthSeconds, true);
    return circle;
}

void HitWithBomb(Bullet& bomb, Enemy& enemy) {
    if (bomb.FireData.HasLostTarget()) return;
    // A guided bomb hurts only the enemy at its own grid cell and passes over any other it
    // touches.
    if (bomb.FireData.x != enemy.EnemyCharacteristic.EnemyX || bomb.FireData.y != enemy.EnemyCharacteristic.EnemyY)
        return;
    enemy.Damaged(bomb.FireData.Damage);
    bomb.FireData.IsCollide = true;
    bomb.IsLife = false;
    Object& circle = FlashCircle(enemy.Position()).Self();
    Sequence(circle)
        .Then(TweenScale(circle, {7, 7, 1}, kCircleGrowthSeconds).SetEase(Ease::Linear))
        .Then(TweenScale(circle, Vec3(0), kCircleGrowthSeconds));
}

void HitWithBeam(const BulletFireData& beam, Enemy& enemy) {
    // The beam's IsLife is left alone, so it can strike further enemies. With IsSizeDamageUp a
    // damage of 2 does 6 to an enemy of size 3.
    enemy.Damaged(beam.Damage * static_cast<float>(beam.IsSizeDamageUp ? enemy.EnemyCharacteristic.Size : 1));
    FlashCircle(enemy.Position());
}

// The unseen circle is what hurts; the particles are what is seen.
void Detonate(const BulletFireData& missile, EffectBase& circle, Life field) {
    constexpr float kScalePerCell = 7;
    EffectManager::GetInstance().Burst(ParticleImpactType::DeadthWhite, circle.Position(), 2);
    // A missile of size 3 by 3 grows its circle to a scale of 21, and enemies are hurt as the
    // growing collider reaches them.
    circle.DOScale({kScalePerCell * Vec2(missile.Size), 1}, kCircleGrowthSeconds, true);
    circle.SetColor(kTransparent);
    // The damage is copied because the missile's data belongs to a bullet that is ending, while
    // the circle goes on hurting.
    circle.AddCollider().OnTriggerEnter.AddListener({field, circle.Use()},
                                                    [damage = missile.Damage](const BoxCollider& other) {
                                                        if (Enemy* enemy = StruckEnemy(other)) enemy->Damaged(damage);
                                                    });
    Utilities::CameraShakeInPlace(0.5f);
    Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
}

ParticleImpactType ExplosionOf(EnemyAbility ability) {
    using enum ParticleImpactType;
    if (HasAbility(ability, EnemyAbility::HpUp)) return NukeExplodeGreen;
    if (HasAbility(ability, EnemyAbility::IronBlock)) return NukeExplodePurple;
    if (HasAbility(ability, EnemyAbility::SpeedUp)) return NukeExplodeRed;
    if (HasAbility(ability, EnemyAbility::FireIceBullt)) return NukeExplodeYellow;
    return HasAbility(ability, EnemyAbility::Seperate) ? NukeExplodeBlue : NukeExplodeWhite;
}

}  // namespace

void Game_SkarnManager::HookBullet(Bullet& bullet) {
    bullet.OnBulletDie.AddListener(this, [this, &bullet] { EndBullet(bullet); });
    PlayFireSound(bullet.FireData);
    // The old flag is returned, so the trigger listener is added on the first call alone while the
    // flag stays set; a second listener would deal each hit twice.
    if (std::exchange(bullet.IsCreate, true)) return;
    bullet.Self().Get<BoxCollider>()->OnTriggerEnter.AddListener(this, [this, &bullet](const BoxCollider& other) {
        // A plain shot clears IsLife when it strikes, so one that touches two enemies at once
        // hurts only the first.
        if (Enemy* enemy = StruckEnemy(other); enemy && bullet.IsLife) Hit(bullet, *enemy);
    });
}

void Game_SkarnManager::Hit(Bullet& bullet, Enemy& enemy) const {
    const BulletFireData& shot = bullet.FireData;
    // A nuclear missile does no harm by touch; its damage comes from Detonate when the bullet
    // ends.
    if (shot.BulletDataType == BulletType::BULLET_BOOM_GUIDED) {
        HitWithBomb(bullet, enemy);
    } else if (IsLaser(shot.BulletDataType)) {
        HitWithBeam(shot, enemy);
    } else if (shot.BulletDataType != BulletType::BULLET_NUCLEAR) {
        HitWithPlainShot(bullet, enemy);
    }
    if (shot.IsTargeting && shot.BookedEnemy() == &enemy) enemy.EnemyCharacteristic.TargetDamage -= shot.Damage;
}

void Game_SkarnManager::HitWithPlainShot(Bullet& bullet, Enemy& enemy) const {
    BulletFireData& shot = bullet.FireData;
    enemy.Damaged(shot.Damage);
    // Damaged may have killed the enemy, and a bounce already playing is not started again.
    if (enemy.IsLife && !enemy.IsHitAnimation) enemy.Bounce();
    // A shot that found no enemy in its path takes its damage off the one it meets all the same.
    if (shot.EnemyIdx == -1) {
        enemy.EnemyCharacteristic.TargetDamage -= shot.Damage;
    } else {
        ReleaseBooking(shot);
    }
    // Set before IsLife, so that whatever reacts to the bullet's end finds the booking settled and
    // EndBullet does not take it off a second time.
    shot.IsCollide = true;
    bullet.IsLife = false;
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT5, AudioType::AUDIO_ENEMY_HIT);
}

void Game_SkarnManager::EndBullet(const Bullet& bullet) const {
    const BulletFireData& shot = bullet.FireData;
    // A shot that never struck gives its booking back here, or the enemy would keep counting
    // damage that never comes.
    if (!shot.IsCollide) ReleaseBooking(shot);
    const int effectType = EffectManager::GetEffectTypeOfBulletType(shot.BulletDataType);
    if (effectType < 0) return;

    const bool isNuclear = shot.BulletDataType == BulletType::BULLET_NUCLEAR;
    EffectBase& effect = _effectMgr->PlayOnce(static_cast<EffectType>(effectType), bullet.Position(),
                                              isNuclear ? kCircleSeconds : EffectBase::kUntilAnimationEnds);
    if (isNuclear) Detonate(shot, effect, this);
    Vibrator::Vibrate(VibrateIntensityTag::Weak_Short);
}

void Game_SkarnManager::ExplodeEnemy(const Enemy& enemy) const {
    constexpr float kSeconds = 2;
    const EnemyData& data = enemy.EnemyCharacteristic;
    const auto size = static_cast<float>(data.Size);
    if (data.Size == 1) {
        _effectMgr->PlayOnce(EffectType::Effect_ExplodeEnemy, enemy.Position());
    } else {
        _effectMgr->Burst(ExplosionOf(data.Ability), enemy.Position(), kSeconds, Vec3(0.1f * size));
    }
    auto& burst =
        *_effectMgr->Burst(ParticleImpactType::BoxShape4x4, enemy.Position(), kSeconds).Self().Get<Particle_BoxShape>();
    burst.ResetParticle(size);
    burst.IsFlashColor = !IsSpecial(data.Ability);
    burst.StartColor = EnemyManager::GetColorByEnemyAbility(data.Ability);
}

void Game_SkarnManager::KillEnemy(Enemy& enemy) const {
    const EnemyData& data = enemy.EnemyCharacteristic;
    AchievementManager::GetInstance().FighterAchievementComplete(data);
    // Comes before RemoveEnemy, since it reads the position of an enemy still in its place. `data`
    // refers into the enemy and is read after the removal, so RemoveEnemy must leave it intact.
    ExplodeEnemy(enemy);
    EnemyMgr->RemoveEnemy(enemy);
    const bool strikesBack =
        data.Level > EnemyLevel::Normal && IsSpecial(data.Ability) && !HasAbility(data.Ability, EnemyAbility::Seperate);
    // IsUsedSkill is false while EmpTimer runs, so enemies that die then do not strike back.
    if (strikesBack && EnemyMgr->IsUsedSkill) EnemyMgr->InvokeEnemySkill(enemy);
    // The count is taken after the removal, or the enemy just killed could keep the stage open.
    // The death of a big enemy does not end the stage here.
    if (data.Size <= 1 && EnemyMgr->IsFinishStage()) EnemyMgr->OnFinishStage.Invoke();
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT3, AudioType::AUDIO_ENEMY_DESTROY);
}

}  // namespace qv
