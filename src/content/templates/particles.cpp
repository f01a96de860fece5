/*
 * Supplies the building blocks for particle effects: a one-picture frame list, a helper that adds
 * a system as a child, and three recipes that return plain settings. The recipes create nothing,
 * so a caller can still adjust the result before it goes into a system.
 */
#include "content/templates/particles.h"

#include "engine/scene/object.h"

namespace qv {

std::vector<SpritePtr> Speck(std::string_view name) {
    return {LoadSprite("Sprites/Effect/Particle/" + std::string(name))};
}

ParticleSystem& AddLayer(Object& parent, std::string name, ParticleSettings settings) {
    // Every layer gets the same sorting order, whatever its settings.
    return parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings), kParticleOrder);
}

// A single particle whose life equals the system's duration. It ends in the same colour at zero
// alpha, so it fades out without a shift in hue.
ParticleSettings Flash(Color color, float size, float seconds) {
    return {.frames = Speck("glow"),
            .isAdditive = true,
            .duration = seconds,
            .bursts = {{1}},
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = {0.6f, 1, 0.8f},
            .colorOverLife = {kWhite, color, WithAlpha(color, 0)}};
}

ParticleSettings Shockwave(Color color, float size, float seconds) {
    return {.frames = Speck("ring"),
            .bursts = {{1}},
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = {0.15f, 0.7f, 0.92f, 1},
            .colorOverLife = {kWhite, color, WithAlpha(color, 0)}};
}

ParticleSettings Sparks(std::string_view speck, Color color, int count, float reach, float size) {
    // Under drag a spark covers about its starting speed divided by the drag, so multiplying by
    // kDrag turns a distance into a speed. With a reach of 5.5 the speeds run from 8.8 to 22, and
    // sparks come to rest between roughly 2.2 and 5.5 units out. Lives are short, so they stop a
    // little before that.
    constexpr float kDrag = 4;
    return {.frames = Speck(speck),
            .bursts = {{count}},
            .lifetime = {0.3f, 0.65f},
            .speed = {reach * kDrag * 0.4f, reach * kDrag},
            .drag = kDrag,
            .size = {size * 0.7f, size},
            .sizeOverLife = {1, 1, 0.3f},
            .colorOverLife = {kWhite, color, color},
            .facesMotion = true};
}

}  // namespace qv
