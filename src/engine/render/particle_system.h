#pragma once

#include <span>

#include "engine/render/graphic.h"
#include "engine/render/particle_settings.h"

namespace qv {

struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float lifetime = 1;
    float size = 0.1f;
    Color color = kWhite;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    // Used when the settings pick one frame.
    std::size_t frame = 0;
};

// Emits, moves and draws particles, on scaled time. Deactivating the object clears them.
// Play, Stop, Clear, IsPlaying and Duration take in the systems on the active objects under this one.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, int sortingOrder = 0);

    ParticleSettings Settings;

    // Starts the emission over; live particles stay.
    void Play();
    // Ends the emission; live particles live on.
    void Stop();
    void Clear();
    // Emitting, or with particles alive.
    bool IsPlaying() const;
    // The longest emission.
    float Duration() const;

    // Also on a stopped system. The particle is given in the object's own space.
    void Emit(Particle particle);
    void Emit(int count);
    std::span<Particle> Particles() { return _particles; }

    void Draw(Painter& painter) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartEmission();
    void Advance();
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void EmitStream(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _elapsed = 0;
    // The fraction of a particle that the rate still owes.
    float _owed = 0;
    // In the world, a frame ago; meaningless until the emission has run once.
    Vec2 _lastPosition{0};
    bool _hasLastPosition = false;
};

}  // namespace qv
