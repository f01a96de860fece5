#include <cmath>

#include "bake/pixels/painter.h"

namespace qv::bake {
namespace {

/// planet X Y RADIUS SEA LAND FEATURES STRETCH SEED: a globe with about FEATURES continents to its radius.
/// STRETCH draws them out into belts.
void PaintPlanet(Picture& picture, const Arguments& args) {
    const glm::vec3 light = glm::normalize(glm::vec3(-0.4f, -0.8f, 0.35f));
    const glm::vec2 centre = args.Point(0);
    const float radius = args.Number(2);
    const Ramp sea = args.RampAt(3);
    const Ramp land = args.RampAt(4);
    const glm::vec2 grain = args.Number(5) * glm::vec2(1 / args.Number(6), 1);
    const int seed = args.Int(7);
    picture.Shade([&](int x, int y) {
        const glm::vec2 point = (PixelCentre(x, y) - centre) / radius;
        const float heightSquared = 1 - glm::dot(point, point);
        if (heightSquared < 0) return kClear;
        const float height = std::sqrt(heightSquared);
        const float ground = Fractal(point / (0.6f + height * 0.6f) * grain + 40.0f, 3, seed);
        const float lit = glm::dot(glm::vec3(point, height), light) * 0.5f + 0.5f;
        return (ground > 0.53f ? land : sea).Dithered(lit * lit * 0.9f + (ground - 0.5f) * 0.5f, x, y, 0.5f);
    });
}

/// hills Y HEIGHT WIDTH RAMP SEED: a ridge that rises from row Y, its crest in the last tone.
void PaintHills(Picture& picture, const Arguments& args) {
    constexpr float kShadeDepth = 14;
    const Ramp ramp = args.RampAt(3);
    for (int x = 0; x < picture.Width(); ++x) {
        const float rise = Fractal({x / args.Number(2), 0.5f}, 3, args.Int(4));
        const int crest = args.Int(0) - static_cast<int>(rise * args.Number(1));
        for (int y = crest; y < picture.Height(); ++y)
            picture.Plot(x, y, ramp.Dithered(1 - std::sqrt((y - crest) / kShadeDepth), x, y, 0.7f));
    }
}

/// skyline LEFT RIGHT Y HEIGHT WALLS WINDOWS SEED: towers that stand on row Y, tallest in the middle.
void PaintSkyline(Picture& picture, const Arguments& args) {
    const int left = args.Int(0), right = args.Int(1), ground = args.Int(2);
    const Ramp walls = args.RampAt(4);
    const Ramp windows = args.RampAt(5);
    Dice dice(args.Int(6));
    for (int x = left; x < right;) {
        const int width = 7 + 2 * dice.Below(4);
        const float offCentre = std::abs(2.0f * (x - left) / (right - left) - 1);
        const int top = ground - static_cast<int>(args.Number(3) * dice.Range(0.45f, 1) * (1 - offCentre / 2));
        picture.Rect(x + 2, top - 2, width - 4, 2, walls[1]);
        picture.Rect(x + width / 2, top - 7, dice.Below(2), 5, walls[2]);
        picture.Rect(x, top, width, ground - top, walls[2]);
        picture.Rect(x + 1, top + 1, width - 1, ground - top - 1, walls[1]);
        picture.Rect(x + width - 2, top + 1, 2, ground - top - 1, walls[0]);
        for (int row = top + 3; row < ground - 1; row += 3)
            for (int column = x + 2; column < x + width - 2; column += 2)
                if (dice.Below(5) < 2) picture.Plot(column, row, windows[dice.Below(windows.Size())]);
        x += width + dice.Below(3) - 1;
    }
}

/// billow X Y X Y RADIUS RADIUS RAMP SEED: a trail of smoke or cloud between two points, lit from above.
void PaintBillow(Picture& picture, const Arguments& args) {
    constexpr int kPuffs = 16;
    const Ramp ramp = args.RampAt(6);
    Dice dice(args.Int(7));
    for (int puff = kPuffs; puff >= 0; --puff) {
        const float along = static_cast<float>(puff) / kPuffs;
        const float radius = glm::mix(args.Number(4), args.Number(5), along) * dice.Range(0.6f, 1.1f);
        const glm::vec2 drift{dice.Range(-0.6f, 0.6f), dice.Range(-0.6f, 0.6f)};
        const glm::vec2 centre = glm::mix(args.Point(0), args.Point(2), along) + drift * radius;
        for (int tone = 0; tone < ramp.Size(); ++tone) {
            const float inset = radius * 0.5f * tone / ramp.Size();
            picture.Disc(centre - glm::vec2(0.4f, 0.9f) * inset, radius - inset, ramp[tone]);
        }
    }
}

const Painter kPlanet("planet", PaintPlanet);
const Painter kHills("hills", PaintHills);
const Painter kSkyline("skyline", PaintSkyline);
const Painter kBillow("billow", PaintBillow);

}  // namespace
}  // namespace qv::bake
