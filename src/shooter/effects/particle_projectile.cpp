/*
 * Flies the projectile part to TargetPosition by rotating it and moving it along its own up axis.
 * ResetParticle starts a flight with two repeating jobs: Turn corrects the heading ten times a
 * second, and Fly moves the part each frame. On arrival Strike swaps the projectile for the
 * impact, and when that stops playing, _isPlay goes false and OnFinishParticle fires.
 * ResetParticle clears both events, so listeners must be added after it.
 */
#include "shooter/effects/particle_projectile.h"

#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/motion.h"

namespace qv {
namespace {

constexpr float kTurnPeriod = 0.1f;
constexpr float kNear = 0.5f;
constexpr float kArrived = 0.1f;

}  // namespace

Particle_Projectile::Particle_Projectile() {
    _isPlay.SubscribeToChanges(this, [this](bool isPlay) {
        // A new flight sets the value to true, which must not count as an ending.
        if (!isPlay) OnFinishParticle.Invoke();
    });
}

void Particle_Projectile::OnCreate() {
    _impactParticle = ImpactParticle->Get<ParticleSystem>();
    _projectileParticle = ProjectileParticle->Get<ParticleSystem>();
    _muzzleParticle = MuzzleParticle->Get<ParticleSystem>();
    ImpactParticle->SetActive(false);
    ProjectileParticle->SetActive(true);
    _scale = _templateScale = Self().LocalScale();
}

// The trails' widths follow the scale by ratios, so they have to be brought back with it.
void Particle_Projectile::OnRecycle() {
    SetParticleScale(_templateScale);
}

void Particle_Projectile::ResetParticle() {
    for (const auto& part : {ImpactParticle, ProjectileParticle, MuzzleParticle}) {
        part->SetLocalPosition(Vec3(0));
        part->SetActive(part != ImpactParticle);
    }
    ProjectileParticle->SetLocalRotation(0);
    _muzzleParticle->Play();
    After(Use(), _muzzleParticle->Duration(), [this] { MuzzleParticle->SetActive(false); });

    _scale = Self().LocalScale();
    _isPlay = true;
    // A caller that wants another speed has to set it after the reset, or it is lost here.
    MoveSpeed = kDefaultSpeed;
    _flightSeconds = 0;
    _isClosingIn = false;
    OnFinishParticle.RemoveAllListeners();
    OnImpactParticlePlay.RemoveAllListeners();
    Every(Use(), kTurnPeriod, [this] { Turn(); });
    ProjectileParticle->Frames().Subscribe(Use(), [this] { Fly(); });
}

void Particle_Projectile::SetParticleScale(Vec3 scale) {
    Self().SetLocalScale(scale);
    // Only x counts. Going from scale 1 to 2 gives a ratio of 2 and turns a width of 0.1 into 0.2;
    // going back gives 0.5 and restores it. A scale with x = 0 would make the next ratio divide by
    // zero.
    Self().ForEachInChildren<TrailRenderer>(Search::All, [ratio = scale.x / _scale.x](TrailRenderer& trail) {
        trail.StartWidth *= ratio;
        trail.EndWidth *= ratio;
    });
    _scale = scale;
}

Vec2 Particle_Projectile::ToTarget() const {
    // Narrowed to two dimensions, so depth affects neither distance nor heading.
    return TargetPosition - ProjectileParticle->Position();
}

void Particle_Projectile::Turn() const {
    // Once the missile is closing in, Fly owns the rotation, and a tween started here would fight
    // it.
    if (_isClosingIn || !ProjectileParticle->IsActive()) return;
    constexpr float kWideTurnSeconds = 0.5f;
    // Up lies at 90 degrees on an unrotated part, so a target straight above, at angle 90, needs a
    // rotation of 0.
    const float heading = AngleOf(ToTarget()) - 90;
    if (!IsSlowRotate) return ProjectileParticle->SetRotation(heading);
    // The half-second turn is restarted every tenth of a second, so the heading lags behind the
    // target and the path bends.
    KillTweens(*ProjectileParticle);
    TweenRotation(*ProjectileParticle, heading, kWideTurnSeconds);
}

// Ten turns a second would let it circle or overshoot, so the last stretch is steered every frame.
void Particle_Projectile::Fly() {
    constexpr float kLongestCurve = 2;
    const float distance = glm::length(ToTarget());
    if (distance <= kArrived) return Strike();

    const float step = MoveSpeed * Time::Delta();
    _flightSeconds += Time::Delta();
    // At speed 3 and a frame of 1/60 second the step is 0.05, so direct steering begins at a
    // distance of 0.55, or after two seconds however far the target is.
    if (!_isClosingIn && (distance <= kNear + step || _flightSeconds > kLongestCurve)) {
        _isClosingIn = true;
        KillTweens(*ProjectileParticle);
    }
    if (_isClosingIn) ProjectileParticle->SetRotation(AngleOf(ToTarget()) - 90);
    // Capped at the remaining distance, so a long frame cannot carry the part past the target.
    ProjectileParticle->Translate(ProjectileParticle->Up() * std::min(step, distance));
    // A step this long also meets the closing-in test above, so the heading was exact and the move
    // ended on the target.
    if (step >= distance) Strike();
}

void Particle_Projectile::Strike() {
    ImpactParticle->SetPosition(ProjectileParticle->Position());
    ImpactParticle->SetActive(true);
    // Turn checks this state, so hiding the part also stops the steering.
    ProjectileParticle->SetActive(false);
    _impactParticle->Play();
    OnImpactParticlePlay.Invoke();
    IsImpactParticleUpdate();
}

void Particle_Projectile::IsImpactParticleUpdate() {
    Frames().When(
        Use(), [this] { return !_impactParticle->IsPlaying(); }, [this] { _isPlay.Force(false); });
}

}  // namespace qv
