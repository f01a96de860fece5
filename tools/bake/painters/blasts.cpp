#include <glm/gtc/constants.hpp>

#include "bake/pixels/painter.h"

namespace qv::bake {
namespace {

glm::vec2 Towards(float turns) {
    return {std::sin(turns * glm::two_pi<float>()), -std::cos(turns * glm::two_pi<float>())};
}

float EaseOut(float phase) {
    return 1 - (1 - phase) * (1 - phase) * (1 - phase);
}

/// glint RADIUS RAMP: a four-pointed star.
void PaintGlint(Picture& picture, const Arguments& args) {
    const float radius = args.Number(0);
    const Ramp ramp = args.RampAt(1);
    picture.Shade([&](int x, int y) {
        const glm::vec2 root = glm::sqrt(glm::abs(PixelCentre(x, y) - picture.Centre()) / radius);
        const float depth = 1 - root.x - root.y;
        return depth < 0 ? kClear : ramp.At(depth * 3);
    });
}

/// A ragged puff that is hottest near its top; the cooler it is, the more it frays. With a `smoke` level, one gone cold
/// takes no darker tone than that and thins out, so that it clears rather than lies as a dark blot over a beam.
void DrawBillow(Picture& picture, glm::vec2 centre, float size, float heat, const Ramp& ramp, float smoke) {
    constexpr float kCold = 0.4f;
    const float grain = 1.5f + picture.Width() / 28.0f;
    const float clearing = smoke < 0 ? 0 : 1 - heat / kCold;
    picture.Shade([&](int x, int y) {
        const glm::vec2 point = (PixelCentre(x, y) - centre) / size;
        if (glm::length(point) > 1.5f || Bayer(x, y) < clearing) return kClear;
        const float curl = Fractal((PixelCentre(x, y) - centre * 0.6f) / grain, 2) - 0.5f;
        if (glm::length(point) + curl * (1.2f - heat * 0.7f) > 1) return kClear;
        const float tone = heat + 0.24f - glm::distance(point, {-0.15f, -0.3f}) * 0.34f - curl * 0.35f;
        return ramp.At(clearing > 0 ? std::max(tone, smoke) : tone);
    });
}

/// blast RADIUS RAMP SEED [SMOKE]: over the frames, a flash that billows out, cools and tears apart; with SMOKE, a
/// level of the ramp, it ends as smoke that clears.
void PaintBlast(Picture& picture, const Arguments& args) {
    constexpr int kBillows = 11;
    const float phase = args.Phase();
    const float radius = args.Number(0);
    const Ramp ramp = args.RampAt(1);
    if (args.Frame() == 0) {
        PaintGlint(picture, args);
        picture.Disc(picture.Centre(), radius * 0.4f, kWhite);
        return;
    }
    Dice dice(args.Int(2));
    const float smoke = args.Number(3, -1);
    for (int billow = 0; billow < kBillows; ++billow) {
        const float reach = billow < kBillows - 3 ? dice.Range(0.55f, 0.75f) : dice.Range(0.1f, 0.3f);
        const glm::vec2 way = Towards(billow * 0.382f + dice.Range(0, 0.06f));
        const glm::vec2 centre = picture.Centre() + way * radius * reach * (0.3f + 0.8f * EaseOut(phase));
        const float age = phase * dice.Range(0.95f, 1.2f) * (1.4f - reach * 0.6f);
        const float size = radius * dice.Range(0.36f, 0.46f) * std::min(0.7f + age * 1.5f, (1.1f - age) * 1.7f);
        const float heat = 1.2f - age * 1.15f - reach * 0.3f;
        if (size > 0) DrawBillow(picture, centre, size, heat, ramp, smoke);
    }
}

/// debris COUNT RADIUS RAMP: over the frames, streaks that fly out and slow to dots.
void PaintDebris(Picture& picture, const Arguments& args) {
    const float phase = args.Phase();
    const int count = args.Int(0);
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 flight = Towards((i + dice.Range(0, 0.7f)) / count) * args.Number(1) * dice.Range(0.7f, 1);
        picture.Line(picture.Centre() + flight * EaseOut(phase), picture.Centre() + flight * EaseOut(phase + 0.1f),
                     args.RampAt(2).At(1.2f - phase));
    }
}

/// shockwave RADIUS THICKNESS RAMP: over the frames, a ring that widens, thins and dissolves.
void PaintShockwave(Picture& picture, const Arguments& args) {
    const float phase = args.Phase();
    const float radius = args.Number(0) * (0.25f + 0.75f * EaseOut(phase));
    const float thickness = std::max(args.Number(1) * (1 - phase), 1.0f);
    const Ramp ramp = args.RampAt(2);
    picture.Shade([&](int x, int y) {
        const float depth = (radius - glm::distance(PixelCentre(x, y), picture.Centre())) / thickness;
        if (depth < 0 || depth > 1 || Bayer(x, y) < phase * 2 - 1) return kClear;
        return ramp.At(1.1f - depth * 0.6f - phase * 0.6f);
    });
}

/// glow RAMP: a banded halo that fills the picture, last tone in the middle.
void PaintGlow(Picture& picture, const Arguments& args) {
    const Ramp ramp = args.RampAt(0);
    picture.Shade([&](int x, int y) {
        return ramp.Dithered(1 - glm::length(PixelCentre(x, y) / picture.Centre() - 1.0f), x, y, 0.5f);
    });
}

void TraceBolt(Picture& picture, glm::vec2 from, glm::vec2 to, float radius, Dice& dice) {
    constexpr float kStride = 7;
    constexpr float kJitter = 4;
    const int steps = std::max(2, static_cast<int>(glm::distance(from, to) / kStride));
    glm::vec2 last = from;
    for (int step = 1; step <= steps; ++step) {
        glm::vec2 next = glm::mix(from, to, static_cast<float>(step) / steps);
        if (step < steps) next += glm::vec2{dice.Range(-kJitter, kJitter), dice.Range(-kJitter, kJitter)};
        picture.Stroke(last, next, radius, radius, kWhite);
        if (radius > 1 && step < steps - 2 && dice.Below(3) == 0) {
            const glm::vec2 fork = glm::normalize(to - from) + Towards(dice.Range(0, 1)) * 0.9f;
            TraceBolt(picture, next, next + fork * kStride * 1.6f, 0.6f, dice);
        }
        last = next;
    }
}

/// bolt X Y X Y RADIUS RAMP: forked lightning, another shape in each frame.
void PaintBolt(Picture& picture, const Arguments& args) {
    Picture bolt(picture.Width(), picture.Height());
    Dice dice(args.Frame() * 31 + args.Int(1) + args.Int(2));
    TraceBolt(bolt, args.Point(0), args.Point(2), args.Number(4), dice);
    bolt.Outline(args.RampAt(5)[3]);
    bolt.Outline(args.RampAt(5)[1].Faded(0.45f), true);
    picture.Blit(bolt, 0, 0);
}

const Painter kGlint("glint", PaintGlint);
const Painter kBlast("blast", PaintBlast);
const Painter kDebris("debris", PaintDebris);
const Painter kShockwave("shockwave", PaintShockwave);
const Painter kGlow("glow", PaintGlow);
const Painter kBolt("bolt", PaintBolt);

}  // namespace
}  // namespace qv::bake
