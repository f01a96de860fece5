#pragma once

#include "engine/render/particle_system.h"

namespace qv {

inline constexpr int kParticleOrder = 25;

// One of the white particle pictures, as a system's frames.
std::vector<SpritePtr> Speck(std::string_view name);

// A further system under `parent`'s.
ParticleSystem& AddLayer(Object& parent, std::string name, ParticleSettings settings);

// A glow that swells and dies; a ring that runs outwards; sparks that fly `reach` far.
ParticleSettings Flash(Color color, float size, float seconds);
ParticleSettings Shockwave(Color color, float size, float seconds);
ParticleSettings Sparks(std::string_view speck, Color color, int count, float reach, float size);

}  // namespace qv
