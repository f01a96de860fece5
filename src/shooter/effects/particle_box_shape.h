#pragma once

#include <array>

#include "engine/render/particle_system.h"

namespace qv {

// The square burst of sixteen particles where an enemy dies.
class Particle_BoxShape : public Component {
public:
    Ref<ParticleSystem> BoxParticle;
    // Shifts the pattern, so that no two bursts look alike.
    Vec2 Direction{0};
    Color StartColor = kWhite;
    float Speed = 4;
    float LifeTime = 2;
    float Size = 0.05f;
    bool IsFlashColor = false;

    void ResetParticle(float enemySize);

private:
    static constexpr int kSide = 4;

    void OnCreate() override;
    void Recolor() const;

    std::array<Particle, std::size_t{kSide} * kSide> _emitParams;
    Subscription _intervalDisposable;
    bool _isLife = false;
};

}  // namespace qv
