/*
 * Creates particles, in bursts at set times and in a steady stream at a rate. `StartEmission`
 * resets the clock, and `RunEmission` then advances it once a frame, first feeding the stream and
 * then firing the bursts whose time has come. Both go through `NewParticle`, which draws random
 * values in the object's space, and `Emit`, which enforces the limit and converts to world space
 * where needed.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

float Pick(Spread spread) {
    return CosmeticRandom().Float(spread.low, spread.high);
}

// In a disc or ring the particle is born along its own flight direction, so it flies outwards; in
// a box the two are independent.
Vec2 Birthplace(const ParticleShape& shape, Vec2 direction) {
    if (shape.kind == ParticleShape::Kind::Box) return shape.reach * Vec2{Pick({-1, 1}), Pick({-1, 1})};
    // The root spreads births evenly over the area: half the radius encloses a quarter of the
    // disc, and a draw of 0.25 gives depth 0.5.
    const float depth = shape.kind == ParticleShape::Kind::Ring ? 1 : std::sqrt(Pick({0, 1}));
    return direction * shape.reach * depth;
}

}  // namespace

void ParticleSystem::Emit(Particle particle) {
    // At the limit the new particle is dropped without notice, so callers can't assume that the
    // list grew.
    if (std::ssize(_particles) >= Settings.maxParticles) return;
    // Local particles need no conversion, since drawing applies the object's matrix to them.
    if (Settings.space == ParticleSpace::World) {
        const Affine toWorld = Self().WorldMatrix();
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Direction(particle.velocity);
        particle.size *= glm::length(toWorld.x);
    }
    _particles.push_back(particle);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Emit(NewParticle());
}

Particle ParticleSystem::NewParticle() const {
    const ParticleShape& shape = Settings.shape;
    // An arc of 60 around a heading of 90 gives angles from 60 to 120 degrees.
    const float angle = glm::radians(shape.heading + shape.arc * Pick({-0.5f, 0.5f}));
    const Vec2 direction(std::cos(angle), std::sin(angle));
    Rng& random = CosmeticRandom();
    return {.position = Birthplace(shape, direction),
            .velocity = direction * Pick(Settings.speed),
            .lifetime = Pick(Settings.lifetime),
            .size = Pick(Settings.size),
            .color = Settings.colors.empty() ? kWhite : Settings.colors[random.Index(Settings.colors.size())],
            .rotation = Pick(Settings.rotation),
            .spin = Pick(Settings.spin),
            .frame = Settings.frames.empty() ? 0 : random.Index(Settings.frames.size())};
}

// Nothing is born before the frame's end: by then whoever rented the effect has placed and scaled it.
void ParticleSystem::StartEmission() {
    _isEmitting = true;
    _elapsed = 0;
    _owed = 0;
    _hasLastPosition = false;
}

void ParticleSystem::RunEmission(float seconds) {
    constexpr float kShortestPass = 0.01f;
    // With a duration of zero, the loop below would subtract nothing and never end.
    const float duration = std::max(Settings.duration, kShortestPass);
    EmitStream(Settings.loops ? seconds : std::min(seconds, duration - _elapsed));

    float from = _elapsed;
    _elapsed += seconds;
    // The window includes its start but not its end, so a burst on a frame boundary fires once.
    // Looping with duration 1, a step from 0.9 to 1.1 checks 0.9 to 1.1, wraps, then checks 0 to
    // 0.1. A long frame may wrap several times.
    while (true) {
        for (const ParticleBurst& burst : Settings.bursts) {
            if (burst.time >= from && burst.time < _elapsed) Emit(burst.count);
        }
        if (_elapsed < duration || !Settings.loops) break;
        _elapsed -= duration;
        from = 0;
    }
    _isEmitting = _elapsed < duration;
}

// In the world, a frame's particles are strewn along the way that the object came, so that a fast one leaves no gaps.
void ParticleSystem::EmitStream(float seconds) {
    const Vec2 position = Position();
    const bool isStrewn = _hasLastPosition && Settings.space == ParticleSpace::World;
    const Vec2 wayBack = isStrewn ? _lastPosition - position : Vec2(0);
    _lastPosition = position;
    _hasLastPosition = true;

    const float due = Settings.rate * seconds;
    // The remainder below 1 carries over to the next frame, so low rates still add up. With 4 due
    // and none carried over, the particles are set back by 3/4, 2/4, 1/4 and 0 of the way.
    for (_owed += due; _owed >= 1; --_owed) {
        const std::size_t index = _particles.size();
        Emit(NewParticle());
        // The shift comes after `Emit` because the way is in world space, and is skipped if the
        // limit dropped the particle.
        if (index < _particles.size()) _particles[index].position += wayBack * ((_owed - 1) / due);
    }
}

}  // namespace qv
