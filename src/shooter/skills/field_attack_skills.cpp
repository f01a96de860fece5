/*
 * Carries out the attacking skills: lasers, guided missiles, lightning and the nuclear missile.
 * OnUsedSkill is the way in; it shakes and vibrates, then raises the skill's own event, which
 * calls the method wired to it. A method reads its count and damage from the resource manager and
 * creates bullets or strikes enemies directly. Work spread over time is bound to the field and
 * captures its values by copy, since the calling method has long returned.
 */
#include "engine/core/screen.h"
#include "engine/reactive/timers.h"
#include "foundation/core/utilities.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "foundation/media/vibrator.h"
#include "shooter/bullets/bullet_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "shooter/skills/skill_manager.h"

namespace qv {
namespace {

using enum SkillType;

// The pair's key is the count and its value the damage. For the nuclear skill the count is the
// side of the blast area, not a number of shots.
struct Attack {
    explicit Attack(SkillType skill) {
        const SkillPair pair = ResourceManager::GetInstance().GetSkillValue(skill);
        count = pair.key;
        damage = static_cast<float>(pair.value);
    }

    int count;
    float damage;
};

constexpr float kMarkSeconds = 0.1f;
constexpr float kLockSeconds = 0.5f;

void Mark(const Enemy& target, float waitSeconds) {
    // Grows with the enemy: size 2 gives a scale of 0.8.
    const float size = 0.4f * static_cast<float>(target.EnemyCharacteristic.Size);
    EffectBase& marker = EffectManager::GetInstance().PlayOnce(EffectType::Effect_GuidTarget, target.Position(),
                                                               waitSeconds + kLockSeconds);
    marker.Self().SetLocalScale({size, size, 1});
    marker.AnimationStop(waitSeconds);
    // Ends with the marker or the target, whichever goes first, so neither reference is used
    // afterwards. If the enemy dies, the marker stays at its last place until its own time is up.
    marker.Self().LateFrames().Subscribe({marker.Use(), target.Use()},
                                         [&marker, &target] { marker.SetPosition(target.Position()); });
}

}  // namespace

void Game_SkarnManager::WireSkills() {
    const std::pair<SkillType, void (Game_SkarnManager::*)()> kEffects[] = {
        {HorizontalLaser, &Game_SkarnManager::UseHorizontalLaser},
        {VerticalLaser, &Game_SkarnManager::UseVerticalLaser},
        {GuidMissile, &Game_SkarnManager::UseGuidedMissiles},
        {Frozen, &Game_SkarnManager::UseFreeze},
        {EMP, &Game_SkarnManager::UseEmp},
        {Nuclear, &Game_SkarnManager::UseNuclear},
        {SkillType::Timer, &Game_SkarnManager::UseRewind},
        {Lightning, &Game_SkarnManager::UseLightning}};
    for (const auto& effect : kEffects)
        SkillMgr->OnSkill[Index(effect.first)].AddListener(this, [this, use = effect.second] { (this->*use)(); });

    SkillMgr->OnUsedSkill.AddListener(this, [this](SkillType skill) {
        const bool shakes = skill == HorizontalLaser || skill == VerticalLaser || skill == Lightning;
        if (shakes) Utilities::CameraShakeInPlace(0.5f);
        // Guided missiles vibrate without shaking the camera.
        if (shakes || skill == GuidMissile) Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
        // Raised last, so the shake and vibration are under way before the effect starts.
        SkillMgr->OnSkill[Index(skill)].Invoke();
    });
}

void Game_SkarnManager::UseHorizontalLaser() {
    const Attack attack(HorizontalLaser);
    Repeat(this, 0.1f, attack.count,
           [this, attack, rows = EnemyMgr->GetRandomEnemyYposList(attack.count, true)](int i) {
               BulletMgr->CreateBullet({.BulletDataType = BulletType::BULLET_LASER1,
                                        .StartPosition = {0, rows[i], 0},
                                        .IsDeleteUiBullet = false,
                                        .Damage = attack.damage});
           });
}

void Game_SkarnManager::UseVerticalLaser() {
    const Attack attack(VerticalLaser);
    Repeat(this, 0.05f, attack.count,
           [this, attack, columns = EnemyMgr->GetRandomEnemyXposList(attack.count, true)](int i) {
               // The beam is turned upright and starts half a unit above the formation's StartPos.
               // It lasts 0.05 seconds, the same as the step between beams, so they sweep one
               // after another.
               BulletMgr->CreateBullet({.BulletDataType = BulletType::BULLET_LASER1,
                                        .StartPosition = {columns[i], EnemyMgr->StartPos.y + 0.5f, 0},
                                        .Size = {0.25f, 0.7f, 0},
                                        .IsDeleteUiBullet = false,
                                        .StartAngle = 90,
                                        .Damage = attack.damage,
                                        .LaserDuration = 0.05f});
           });
}

void Game_SkarnManager::UseGuidedMissiles() {
    const Attack attack(GuidMissile);
    const EnemyManager::Enemies targets = EnemyMgr->GetRandomEnemyListInArray(attack.count, attack.damage);
    // With no target the skill ends here, before the sound starts.
    if (targets.empty()) return;
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT6, AudioType::AUDIO_SKILL_GUID_MISSILE);
    // There is one missile per target found, which can be fewer than the skill's count.
    std::vector<BulletFireData> missiles(targets.size(),
                                         {.BulletDataType = BulletType::BULLET_BOOM_GUIDED, .Damage = attack.damage});
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Missiles leave to alternating sides: 90, -90, 90 and so on.
        missiles[i].StartAngle = i % 2 == 1 ? -90 : 90;
        missiles[i].GuideTo(*targets[i]);
    }
    // Each waits for the markers after its own, so that all leave together.
    Repeat(this, kMarkSeconds, static_cast<int>(missiles.size()), [this, attack, missiles](int i) {
        // The later a missile is marked, the shorter it waits. With a count of 5, the first waits
        // 0.5 seconds and the fourth, marked 0.3 later, waits 0.2, so both reach the same moment.
        MarkAndLaunch(missiles[i], static_cast<float>(attack.count - i) * kMarkSeconds);
        // The sound runs through the marking and stops with the last marker.
        if (i + 1 == std::ssize(missiles)) AudioManager::GetInstance().Stop(AudioSourceType::AUDIOSRC_EFFECT6);
    });
}

void Game_SkarnManager::MarkAndLaunch(BulletFireData missile, float waitSeconds) {
    // The enemy may have died since it was chosen, and the marker needs a living one. The missile
    // is launched either way.
    if (!missile.HasLostTarget()) Mark(*missile.TargetTransform->Get<Enemy>(), waitSeconds);
    After(this, waitSeconds + kLockSeconds, [this, missile]() mutable {
        // Read at launch, since the fighter has drifted during the wait. The lambda is mutable
        // because it changes its own copy of the missile.
        missile.StartPosition = PlayerAirplane->Position();
        BulletMgr->CreateBullet(missile);
    });
}

void Game_SkarnManager::UseLightning() {
    // The formation goes half dark for 0.2 seconds and is white again before the strikes land at
    // 0.3.
    Utilities::SetColorInChildren(EnemyMgr->Self(), {0.5f, 0.5f, 0.5f, 1});
    After(this, 0.2f, [this] { Utilities::SetColorInChildren(EnemyMgr->Self(), kWhite); });

    EffectBase& flash =
        _effectMgr->PlayOnce(EffectType::Effect_WhiteFlash, {Screen::Width() / 2, Screen::Height() / 2, 0}, 0.01f);
    flash.FadeDuration = 0.5f;
    flash.IsFadeOut = flash.IsUi = true;
    flash.Self().SetLocalScale(3);
    _effectMgr
        ->CreateEffect(EffectType::Effect_BigLightning, EffectAnimationType::Effect_Loop,
                       EnemyMgr->GetCenterInEnemyArray(), 2, 3)
        .Self()
        .SetLocalScale(0.7f);

    // Count and damage are read now, when the skill is used, not when the strikes land.
    After(this, 0.3f, [this, attack = Attack(Lightning)] { StrikeLightning(attack.count, attack.damage); });
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_HIGH_VOLUMN, AudioType::AUDIO_SKILL_LIGHTNING);
}

void Game_SkarnManager::StrikeLightning(int strikes, float damage) const {
    for (int i = 0; i < strikes; ++i) {
        // A target is chosen anew for each strike, after the one before has done its damage.
        // Enemies from the ability choice come first, and the general choice fills in.
        Enemy* enemy = EnemyMgr->GetRandomAbilityEnemy(damage);
        // Only the second choice books the strike, so only it has a booking to release.
        const bool isBooked = !enemy;
        if (isBooked) enemy = EnemyMgr->GetRandomEnemyInArray(damage);
        // No target from either choice means the remaining strikes would find none, so they are
        // dropped.
        if (!enemy) return;
        _effectMgr->PlayOnce(EffectType::Effect_Lightning, enemy->Position(), 0.5f).Self().SetLocalScale(1);
        _effectMgr->Burst(ParticleImpactType::LightningBlue, enemy->Position(), 1, Vec3(0.2f));
        enemy->Damaged(damage);
        // The damage has been dealt, so it must no longer count as still on its way to this enemy.
        if (isBooked) enemy->EnemyCharacteristic.TargetDamage -= damage;
    }
}

void Game_SkarnManager::UseNuclear() {
    const Attack attack(Nuclear);
    // The count serves as both width and height, so 3 asks for the centre of a 3 by 3 area. The
    // bullet's Size below uses the same numbers.
    Object& groundZero = EnemyMgr->GetRandomCenterEnemy(attack.count, attack.count);
    Bullet& missile = BulletMgr->CreateBullet({.BulletDataType = BulletType::BULLET_NUCLEAR,
                                               .StartPosition = PlayerAirplane->Position(),
                                               .Size = {attack.count, attack.count, 0},
                                               .TargetTransform = groundZero,
                                               .IsTargeting = true,
                                               .Damage = attack.damage,
                                               .Speed = 3});
    // The target object is needed just for this flight and is destroyed when the missile dies. The
    // listener is bound to that object, so it does not outlast it.
    missile.OnBulletDie.AddListener(groundZero, [&groundZero] { groundZero.Destroy(); });
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT6, AudioType::AUDIO_SKILL_NUCLEAR);
}

}  // namespace qv
