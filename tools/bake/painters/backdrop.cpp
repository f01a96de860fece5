#include "bake/pixels/painter.h"

namespace qv::bake {
namespace {

/// nebula RAMP RAMP: two interleaved clouds of gas that tile.
void PaintNebula(Picture& picture, const Arguments& args) {
    constexpr glm::ivec2 kCells{3, 4};
    constexpr float kSwirl = 1.1f;
    constexpr float kThinnest = 0.33f;
    constexpr float kContrast = 2.4f;
    const Ramp ramps[] = {args.RampAt(0), args.RampAt(1)};
    picture.Shade([&](int x, int y) {
        glm::vec2 point = PixelCentre(x, y) / picture.Size() * glm::vec2(kCells);
        point += kSwirl * glm::vec2(Fractal(point, 3, 11, kCells), Fractal(point, 3, 12, kCells));
        const float density = (Fractal(point, 5, 7, kCells) - kThinnest) * kContrast;
        const bool second = (Noise(point, 21, kCells) - 0.5f) * 5 + 0.5f > Bayer(x, y);
        return ramps[second].Dithered(density, x, y, 0.6f);
    });
}

/// stars SEED COUNT ARM COLOURS: scattered stars, with four arms of that length.
void PaintStars(Picture& picture, const Arguments& args) {
    Dice dice(args.Int(0));
    const int arm = args.Int(2);
    const Ramp colours = args.RampAt(3);
    for (int star = args.Int(1); star > 0; --star) {
        const int x = arm + dice.Below(picture.Width() - 2 * arm);
        const int y = arm + dice.Below(picture.Height() - 2 * arm);
        const Colour colour = colours[dice.Below(colours.Size())];
        picture.Plot(x, y, colour);
        for (int step = 1; step <= arm; ++step)
            for (const glm::ivec2 way : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}})
                picture.Plot(x + way.x * step, y + way.y * step, colour.Faded(0.45f / step));
    }
}

/// streaks COUNT COLOURS: falling stars drawn out by speed; they wrap at the top and bottom.
void PaintStreaks(Picture& picture, const Arguments& args) {
    constexpr int kBands = 4;
    constexpr float kHeadOpacity = 0.6f;
    Dice dice(5);
    const Ramp colours = args.RampAt(1);
    for (int streak = args.Int(0); streak > 0; --streak) {
        const int x = dice.Below(picture.Width());
        const int top = dice.Below(picture.Height());
        const int length = 14 + dice.Below(44);
        const Colour colour = colours[dice.Below(colours.Size())];
        for (int step = 0; step < length; ++step)
            picture.Plot(x, (top + step) % picture.Height(),
                         colour.Faded(kHeadOpacity * (step * kBands / length + 1) / kBands));
    }
}

/// tiled SPRITE: covers the picture with copies.
void PaintTiled(Picture& picture, const Arguments& args) {
    const Picture& tile = args.PictureAt(0);
    picture.Shade([&](int x, int y) { return tile.Get(x % tile.Width(), y % tile.Height()); });
}

/// beam RAMP: a laser along x that tiles: a white core in a rippling sheath.
void PaintBeam(Picture& picture, const Arguments& args) {
    constexpr int kRipples = 12;
    const Ramp ramp = args.RampAt(0);
    const Ramp heat{{kClear, ramp[1].Faded(0.35f), ramp[2].Faded(0.6f), ramp[3].Faded(0.85f), ramp[4], kWhite}};
    picture.Shade([&](int x, int y) {
        const glm::vec2 point = PixelCentre(x, y) / picture.Size();
        const float core = 1 - std::abs(point.y * 2 - 1);
        const float ripple = Fractal({point.x * kRipples, y / 2.5f}, 2, 3, {kRipples, 0}) - 0.5f;
        return heat.At(core * 1.08f + ripple * 0.5f);
    });
}

const Painter kNebula("nebula", PaintNebula);
const Painter kStars("stars", PaintStars);
const Painter kStreaks("streaks", PaintStreaks);
const Painter kTiled("tiled", PaintTiled);
const Painter kBeam("beam", PaintBeam);

}  // namespace
}  // namespace qv::bake
