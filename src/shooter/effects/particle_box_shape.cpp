/*
 * Prepares a grid of particles once, emits the whole set on each reset, and then recolours the
 * live particles ten times a second until LifeTime has passed.
 */
#include "shooter/effects/particle_box_shape.h"

#include "engine/core/random.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "foundation/core/utilities.h"

namespace qv {

void Particle_BoxShape::OnCreate() {
    BoxParticle = Self().Get<ParticleSystem>();
    Direction = {CosmeticRandom().Float(), CosmeticRandom().Float()};
    for (int i = 0; i < kSide * kSide; ++i) {
        // Both axes run from -2 to 1. For i = 6 the row is 6 / 4 - 2 = -1 and the column 6 % 4 - 2
        // = 0.
        const Vec2 onGrid(i / kSide - kSide / 2, i % kSide - kSide / 2);
        // Speed and LifeTime are fixed into the particles here, so a later change does not reach
        // them; Size is read at each reset.
        _emitParams[i] = {.velocity = (onGrid + Direction) * Speed, .lifetime = LifeTime, .color = kBlack};
    }
}

void Particle_BoxShape::ResetParticle(float enemySize) {
    constexpr float kRecolorPeriod = 0.1f;
    BoxParticle->Stop();
    for (Particle& particle : _emitParams) {
        particle.size = Size * enemySize;
        BoxParticle->Emit(particle);
    }
    _isLife = true;
    After(Use(), LifeTime, [this] { _isLife = false; });
    // Without this a second reset would leave two recolouring timers running.
    _intervalDisposable.Cancel();
    _intervalDisposable = Every(Use(), kRecolorPeriod, [this] {
        if (_isLife) Recolor();
    });
}

void Particle_BoxShape::Recolor() const {
    Color color = StartColor;
    if (IsFlashColor) Utilities::SetRandomColor(color);
    // One colour is drawn per tick and shared, so the burst flashes as a whole.
    for (Particle& particle : BoxParticle->Particles()) particle.color = color;
}

}  // namespace qv
