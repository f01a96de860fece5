/*
 * Draws ice as crystals, as cracks over an existing drawing and as a hanging fringe. Each painter
 * takes its measures and ramp from the arguments and is registered by name at the end. Facets
 * reads the picture that it repaints, so it has to run after whatever it should turn to ice.
 */
#include "bake/pixels/painter.h"

namespace qv::bake {
namespace {

// Lean is in radians from upright, positive to the right. A length of 20 gives a crystal 4 wide at
// the foot and 8 wide at the shoulder, 14.4 along.
void DrawCrystal(Picture& picture, glm::vec2 foot, float lean, float length, const Ramp& ice) {
    const glm::vec2 along = glm::vec2(std::sin(lean), -std::cos(lean)) * length;
    const glm::vec2 across = glm::vec2(-along.y, along.x) * 0.2f;
    const glm::vec2 tip = foot + along;
    const glm::vec2 shoulder = foot + along * 0.72f;
    // A picture of its own lets the outline follow this crystal alone, so overlapping crystals
    // keep separate rims.
    Picture crystal(picture.Width(), picture.Height());
    crystal.Polygon({foot - across * 0.5f, shoulder - across, tip, foot}, ice[3]);
    crystal.Polygon({foot + across * 0.5f, shoulder + across, tip, foot}, ice[1]);
    // The two tip faces go over the long sides, each one tone higher than the side beneath it.
    crystal.Polygon({shoulder + across, tip, shoulder - along * 0.08f}, ice[2]);
    crystal.Polygon({shoulder - across, tip, shoulder - along * 0.08f}, ice[4]);
    crystal.Outline(ice[0]);
    picture.Blit(crystal, 0, 0);
}

/// crystals LENGTH RAMP: a fan of ice crystals that grows from the bottom edge.
void PaintCrystals(Picture& picture, const Arguments& args) {
    // Later entries are drawn over earlier ones, so the tallest crystal stands at the back.
    constexpr glm::vec2 kLeanAndLength[] = {{0.05f, 1},     {-0.42f, 0.84f}, {0.5f, 0.78f},
                                            {-0.95f, 0.5f}, {1, 0.48f},      {-0.1f, 0.42f}};
    for (const glm::vec2 crystal : kLeanAndLength) {
        const glm::vec2 foot(picture.Centre().x + crystal.x * 3, picture.Height() - 2);
        DrawCrystal(picture, foot, crystal.x, args.Number(0) * crystal.y, args.RampAt(1));
    }
}

/// facets SIZE RAMP: turns what is drawn into cracked ice.
void PaintFacets(Picture& picture, const Arguments& args) {
    const float size = args.Number(0);
    const Ramp ice = args.RampAt(1);
    const auto facetAt = [&](int x, int y) {
        const glm::vec2 point = glm::vec2(x + y * 0.6f, y * 0.8f) / size;
        std::pair<float, float> nearest{9, 0};
        for (int i = 0; i < 9; ++i) {
            const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(i % 3 - 1, i / 3 - 1);
            const glm::vec2 seed = glm::vec2(cell) + glm::vec2(Hash(cell.x, cell.y, 1), Hash(cell.x, cell.y, 2));
            // Pairs compare by distance first, so the minimum also carries the hash of the nearest
            // seed, which serves as the facet's identity and its tone.
            nearest = std::min(nearest, {glm::distance(point, seed), Hash(cell.x, cell.y, 3)});
        }
        return nearest.second;
    };
    picture.Shade([&](int x, int y) {
        if (!picture.Covered(x, y)) return kClear;
        const float facet = facetAt(x, y);
        // Looking only below and to the right marks a crack on one side of the border, not on
        // both.
        if (facet != facetAt(x, y + 1) || facet != facetAt(x + 1, y)) return ice[facet > 0.4f ? 4 : 3];
        const bool sheen = (x + y) % 47 < 4 || (x + y) % 47 == 6;
        return ice.Dithered(0.1f + facet * 0.4f + (sheen ? 0.3f : 0), x, y, 0.3f);
    });
}

/// icicles Y RAMP: a fringe that hangs from that row to the bottom edge at most.
void PaintIcicles(Picture& picture, const Arguments& args) {
    const float top = args.Number(0);
    Dice dice(9);
    for (float x = 5; x < picture.Width() - 4; x += 3 + dice.Below(5)) {
        // With top at 10 and a height of 50, tips fall between rows 24 and 50.
        const glm::vec2 tip(x, glm::mix(top, picture.Size().y, dice.Range(0.35f, 1)));
        picture.Polygon({{x - 2.5f, top}, {x + 2.5f, top}, tip}, args.RampAt(1)[2]);
        picture.Polygon({{x - 2.5f, top}, {x, top}, tip}, args.RampAt(1)[4]);
    }
}

const Painter kCrystals("crystals", PaintCrystals);
const Painter kFacets("facets", PaintFacets);
const Painter kIcicles("icicles", PaintIcicles);

}  // namespace
}  // namespace qv::bake
