#include "bake/pixels/painter.h"

namespace qv::bake {
namespace {

/// orb X Y RADIUS RAMP [DITHER]: a ball lit from above and a little from the left.
void PaintOrb(Picture& picture, const Arguments& args) {
    const glm::vec3 light = glm::normalize(glm::vec3(-0.35f, -0.7f, 0.6f));
    const glm::vec2 centre = args.Point(0);
    const float radius = args.Number(2);
    const Ramp ramp = args.RampAt(3);
    const float spread = args.Number(4, 0);
    picture.Shade([&](int x, int y) {
        const glm::vec2 point = (PixelCentre(x, y) - centre) / radius;
        const float heightSquared = 1 - glm::dot(point, point);
        if (heightSquared < 0) return kClear;
        const float lit = glm::dot(glm::vec3(point, std::sqrt(heightSquared)), light) * 0.5f + 0.5f;
        return ramp.Dithered(lit * lit * 0.92f, x, y, spread);
    });
}

const Painter kOrb("orb", PaintOrb);

}  // namespace
}  // namespace qv::bake
