#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace qv {

// A number that each particle draws for itself: `2` or `{1, 3}`.
struct Spread {
    Spread(float only = 0) : low(only), high(only) {}
    Spread(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

struct ParticleBurst {
    int count = 0;
    // Seconds into the system's duration.
    float time = 0;
};

// Where particles are born and which way they fly.
struct ParticleShape {
    enum class Kind { Disc, Ring, Box };

    // Outwards, from anywhere inside or from the edge.
    static ParticleShape Disc(float radius) { return {Kind::Disc, Vec2(radius)}; }
    static ParticleShape Ring(float radius) { return {Kind::Ring, Vec2(radius)}; }
    // Within an arc that wide around `heading` (degrees; 90 is the object's up).
    static ParticleShape Cone(float arc, float heading = 90, float radius = 0) {
        return {Kind::Disc, Vec2(radius), arc, heading};
    }
    static ParticleShape Box(Vec2 size, float arc = 0, float heading = 90) {
        return {Kind::Box, size * 0.5f, arc, heading};
    }

    Kind kind = Kind::Disc;
    Vec2 reach{0};
    float arc = 360;
    float heading = 90;
};

// Whether particles move with their object, or stay where it left them.
enum class ParticleSpace { Local, World };

// What a particle system emits, in seconds, degrees and the object's own units. Write it with designated initialisers:
//     {.frames = {spark}, .bursts = {{12}}, .lifetime = {0.3f, 0.5f}, .speed = {2, 4}, .sizeOverLife = {1, 0}}
struct ParticleSettings {
    // Played once over a particle's life. None draws plain squares.
    std::vector<SpritePtr> frames;
    // Each particle keeps one frame, picked at random.
    bool picksOneFrame = false;
    bool isAdditive = false;

    // Of the emission; the system plays on until its last particle has died.
    float duration = 0.1f;
    bool loops = false;
    bool playsOnActivation = true;
    std::vector<ParticleBurst> bursts;
    // Particles a second.
    float rate = 0;
    ParticleShape shape;
    ParticleSpace space = ParticleSpace::Local;

    Spread lifetime = 1;
    Spread speed = 0;
    // Downwards in the particles' space, units a second squared.
    float gravity = 0;
    // Speed dies away by a factor of e this many times a second.
    float drag = 0;

    // The width; the height follows the frame's shape.
    Spread size = 0.1f;
    // Factors at even steps from birth to death.
    std::vector<float> sizeOverLife;
    // Each particle picks one.
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;

    Spread rotation = 0;
    Spread spin = 0;
    // The frame's x axis points along the flight.
    bool facesMotion = false;

    int maxParticles = 256;
};

}  // namespace qv
