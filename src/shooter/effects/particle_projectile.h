#pragma once

#include "engine/reactive/reactive.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class ParticleSystem;

// A particle missile: a muzzle flash, a part that curves towards a point, and a burst where it arrives.
class Particle_Projectile : public Component {
public:
    static constexpr float kDefaultSpeed = 3;

    Particle_Projectile();

    // Each of the three parts carries a particle system.
    Ref<Object> ImpactParticle;
    Ref<Object> ProjectileParticle;
    Ref<Object> MuzzleParticle;

    Event_Default OnFinishParticle;
    Event_Default OnImpactParticlePlay;
    Vec3 TargetPosition{0};
    float MoveSpeed = kDefaultSpeed;
    bool IsSlowRotate = true;

    void ResetParticle();
    void SetParticleScale(Vec3 scale);
    void IsImpactParticleUpdate();

private:
    void OnCreate() override;
    void OnRecycle() override;
    void Turn() const;
    void Fly();
    void Strike();
    Vec2 ToTarget() const;

    Vec3 _scale{1};
    Vec3 _templateScale{1};
    Reactive<bool> _isPlay{true};
    Ref<ParticleSystem> _impactParticle;
    Ref<ParticleSystem> _projectileParticle;
    Ref<ParticleSystem> _muzzleParticle;
    float _flightSeconds = 0;
    bool _isClosingIn = false;
};

}  // namespace qv
