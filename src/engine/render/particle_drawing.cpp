/*
 * Draws a system's particles in stored order, each as a one-unit-wide sprite or plain square under
 * its own matrix. `Draw` turns age into a life fraction from 0 to 1, and the helpers look up size,
 * colour and frame at that fraction. It changes no particle; moving and ageing belong to the frame
 * step.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"

namespace qv {
namespace {

// Blends between evenly spaced steps: with three of them, 0.75 gives place 1.5, halfway from the
// second to the third. `fraction` must lie in 0 to 1; at 1 both indices land on the last step. An
// empty list gives the neutral factor 1.
template <class T>
T Sample(const std::vector<T>& steps, float fraction) {
    if (steps.empty()) return T(1);
    const float place = fraction * static_cast<float>(steps.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(steps[before], steps[std::min(before + 1, steps.size() - 1)], glm::fract(place));
}

const Sprite* FrameOf(const ParticleSettings& settings, const Particle& particle, float life) {
    const std::size_t count = settings.frames.size();
    if (count == 0) return nullptr;
    // With 4 frames, a life of 0.6 plays frame 2. A life of 1 gives 4, which the clamp below
    // brings back to 3.
    const auto played = static_cast<std::size_t>(life * static_cast<float>(count));
    return settings.frames[std::min(settings.picksOneFrame ? particle.frame : played, count - 1)].get();
}

Affine Placement(const ParticleSettings& settings, const Particle& particle, float life) {
    const float angle = glm::radians(particle.rotation + (settings.facesMotion ? AngleOf(particle.velocity) : 0));
    const Vec2 x = Vec2(std::cos(angle), std::sin(angle)) * particle.size * Sample(settings.sizeOverLife, life);
    // The y axis is the x axis turned by a quarter, so a particle is scaled evenly and never
    // skewed within its space.
    return {x, {-x.y, x.x}, particle.position};
}

}  // namespace

void ParticleSystem::Draw(Painter& painter) {
    static const qv::Material kAdditive{Shader::Additive};
    Paint paint = OwnPaint();
    if (Settings.isAdditive) paint.material = &kAdditive;

    const Painter::Saved saved(painter);
    // World particles took on the object's matrix when they were emitted; applying it again would
    // move them twice.
    const Affine space = Settings.space == ParticleSpace::World ? painter.WorldToScreen : painter.State.matrix;
    for (const Particle& particle : _particles) {
        // A lifetime of zero counts as fully lived, which avoids dividing by it.
        const float life = particle.age < particle.lifetime ? particle.age / particle.lifetime : 1;
        painter.State.matrix = space * Placement(Settings, particle, life);
        paint.color = Tint * particle.color * Sample(Settings.colorOverLife, life);
        if (const Sprite* frame = FrameOf(Settings, particle, life)) {
            // A particle is its size wide, whatever the sprite's own width.
            const Vec2 size = frame->Texels() / frame->Texels().x;
            const Vec2 pivot = frame->Layout().pivot;
            painter.Draw(painter.PictureOf(*frame, frame->Size().x), {-size * pivot, size * (1.0f - pivot)}, paint);
        } else {
            painter.Fill({Vec2(-0.5f), Vec2(0.5f)}, paint);
        }
    }
}

}  // namespace qv
