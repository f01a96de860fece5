/*
 * Runs the life of particle systems: it reserves room on creation, starts emission on activation,
 * and each frame moves, ages and removes particles before new ones are born. Play, stop, clear and
 * the queries walk the active systems below the object, while the frame step handles this system
 * alone. `_isEmitting` and the particle list are separate state, so a stopped system keeps moving
 * what is still alive.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

template <class Visit>
void ForEachSystem(const ParticleSystem& top, Visit visit) {
    top.Self().ForEachInChildren<ParticleSystem>(Search::Active, visit);
}

// So that a playing system allocates nothing.
std::size_t MostAlive(const ParticleSettings& settings) {
    // Counts the loop passes whose bursts can be alive together: a lifetime of 2 and a duration of
    // 0.5 give 4 + 1 = 5.
    const float passes = settings.loops ? std::ceil(settings.lifetime.high / settings.duration) + 1 : 1;
    // The extra frame covers particles that outlive their time until the next step removes them.
    float count = std::ceil(settings.rate * (settings.lifetime.high + Time::kLongestFrame));
    for (const ParticleBurst& burst : settings.bursts) count += static_cast<float>(burst.count) * passes;
    // `fmin` also settles a looping duration of zero: infinity or NaN in `count` gives way to
    // `maxParticles`.
    return static_cast<std::size_t>(std::fmin(count, settings.maxParticles));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int sortingOrder) : Settings(std::move(settings)) {
    SortingOrder = sortingOrder;
}

void ParticleSystem::OnCreate() {
    _particles.reserve(MostAlive(Settings));
    Self().LateFrames().Subscribe(this, [this] { Advance(); });
}

void ParticleSystem::OnEnable() {
    if (Settings.playsOnActivation) StartEmission();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    ForEachSystem(*this, [](ParticleSystem& system) { system.StartEmission(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(*this, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(*this, [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    ForEachSystem(*this,
                  [&](ParticleSystem& system) { isPlaying |= system._isEmitting || !system._particles.empty(); });
    // An inactive object reports false even if a system was found playing.
    return isPlaying && IsActive();
}

float ParticleSystem::Duration() const {
    float longest = 0;
    ForEachSystem(*this, [&](ParticleSystem& system) { longest = std::max(longest, system.Settings.duration); });
    return longest;
}

void ParticleSystem::Advance() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    // Moving comes first, so newborn particles are drawn at their birthplace with age 0 instead of
    // a whole frame ahead.
    MoveParticles(seconds);
    if (_isEmitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (_particles.empty()) return;
    // Gravity is given in the object's units. World particles need the object's scale applied
    // here; local ones get it from the matrix when drawn.
    const float scale = Settings.space == ParticleSpace::World ? std::abs(Self().WorldScale().y) : 1;
    const Vec2 fall(0, -Settings.gravity * scale * seconds);
    // The exponential makes drag independent of the frame rate: two steps of 0.01 slow a particle
    // as much as one of 0.02.
    const float kept = std::exp(-Settings.drag * seconds);
    for (Particle& particle : _particles) {
        const Vec2 velocity = particle.velocity * kept + fall;
        // Uses the mean of the old and new velocity. From rest, with gravity 10 and no drag, a 0.1
        // second step ends at speed 1 and falls 0.05, as exact motion would.
        particle.position += (particle.velocity + velocity) * (seconds / 2);
        particle.velocity = velocity;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace qv
