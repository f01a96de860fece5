/*
 * Launches the projectiles and bursts that accompany board events, using effects handed out by
 * EffectManager. Simple ones are set up once and left to run. The fireball and the UFO's sparkle
 * must follow something that moves, so they rewrite their position or target frame by frame until
 * impact, or until the crossing ends.
 */
#include "game/flow/board_effects.h"

#include "engine/scene/camera.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "game/board/block.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/effects/flash_sprite_effect.h"
#include "shooter/effects/particle_projectile.h"
#include "ui/play/ui_bonus_stage.h"

namespace qv {
namespace {

Particle_Projectile& Launch(ParticleProjectileType type, Vec3 from, Vec3 to) {
    constexpr Vec3 kScale{0.3f};
    Particle_Projectile& projectile = EffectManager::GetInstance().CreateProjectileEffect(type, from, to);
    projectile.SetParticleScale(kScale);
    return projectile;
}

}  // namespace

Event_Default& LaunchSparkle(Vec3 from, Vec3 to) {
    return Launch(ParticleProjectileType::SparkleBlue, from, to).OnImpactParticlePlay;
}

void LaunchFireball(Vec3 from, Block& ironBlock) {
    Particle_Projectile& fireball = Launch(ParticleProjectileType::BigFireballPurple, from, ironBlock.Position());
    fireball.MoveSpeed = 6;
    fireball.IsSlowRotate = false;
    // The callback uses both objects by reference, so the subscription is given the lives of both.
    const Subscription aim = fireball.Frames().Subscribe(
        {fireball.Use(), ironBlock.Use()}, [&fireball, &ironBlock] { fireball.TargetPosition = ironBlock.Position(); });
    // Impact ends the aim even if the fireball and the block are both still there.
    fireball.OnImpactParticlePlay.AddListener(fireball.Use(), [aim] { aim.Cancel(); });
}

void ShowHammerStrike(Vec3 position, bool isSuccess) {
    constexpr float kCircleSeconds = 0.5f;
    constexpr Vec3 kCircleScale{21};
    constexpr float kConfettiSeconds = 2;
    constexpr Vec3 kConfettiScale{0.5f};
    ShowHammerVerdict(position, isSuccess);
    if (!isSuccess) return;

    EffectManager& effects = EffectManager::GetInstance();
    EffectBase& circle = effects.PlayOnce(EffectType::Effect_CircleBoom, position, kCircleSeconds);
    circle.FlashEffect->IsFlash = true;
    // The growth takes 0.5 / 2 = 0.25 s, so the circle spends the second half of its time at full
    // size.
    circle.DOScale(kCircleScale, kCircleSeconds / 2);
    effects.Burst(ParticleImpactType::ConfettiExplosion, position, kConfettiSeconds, kConfettiScale);
}

void FollowUfoWithSparkle(Ui_BonusStage& page) {
    constexpr float kLongestSeconds = 3600;
    constexpr Vec3 kScale{0.5f};
    const Ref<Ui_BonusStage> ufoPage = page;
    // The page is dereferenced unchecked. The first call is made while the caller's page exists;
    // later ones rely on isCrossing, which tests the page.
    const auto ufoPosition = [ufoPage] { return Camera::Main().ScreenToWorld(ufoPage->SpaceShipImg->Position()); };
    EffectBase& sparkle =
        EffectManager::GetInstance().Burst(ParticleImpactType::SparkleYellow, ufoPosition(), kLongestSeconds, kScale);
    if (!sparkle.IsLife) return;

    const auto isCrossing = [ufoPage] { return ufoPage && ufoPage->IsMove && !Globals.IsChangeScene; };
    // The 3600 s given to Burst is only a ceiling. The sparkle dies once the page is gone, the UFO
    // stops moving or a scene change begins.
    sparkle.Self().LateFrames().While(
        sparkle.Use(), isCrossing, [&sparkle, ufoPosition] { sparkle.SetPosition(ufoPosition()); },
        [&sparkle] { sparkle.Die(); });
}

}  // namespace qv
