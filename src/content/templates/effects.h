#pragma once

namespace qv {

// Sprites, texts and flashes; the impact particles; the particle projectiles.
void RegisterSpriteEffects();
void RegisterImpacts();
void RegisterProjectiles();

}  // namespace qv
