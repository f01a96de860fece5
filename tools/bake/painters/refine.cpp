#include <optional>

#include "bake/pixels/painter.h"

namespace qv::bake {
namespace {

/// Where a colour lies in the ramps that the painter shades: the first is the hull, the second the eyes.
struct Tone {
    int ramp = -1;
    int index = 0;
};

class Refiner {
public:
    Refiner(const Picture& coarse, int factor, std::vector<Ramp> ramps, Colour ink)
        : _coarse(coarse), _factor(factor), _ramps(std::move(ramps)), _ink(ink), _brightestEye(BrightestEye()) {}

    /// The rim that `rim` adds is one texel; this one is thicker where the grain is finer, so that the gaps between
    /// limbs stay dark as they are in the coarse picture.
    Picture Run() const {
        const int margin = _factor - 1;
        Picture fine = Shaded(Enlarged().Cropped(-margin, -margin, _coarse.Width() * _factor + 2 * margin,
                                                 _coarse.Height() * _factor + 2 * margin),
                              margin);
        for (int width = 1; width < _factor / 2; ++width) fine.Outline(_ink, width % 2 == 0);
        return fine;
    }

private:
    static constexpr int kHull = 0;
    static constexpr int kEyes = 1;

    Tone ToneOf(Colour colour) const {
        for (int i = 0; i < std::ssize(_ramps); ++i)
            if (const int index = _ramps[i].Find(colour); index >= 0) return {i, index};
        return {};
    }

    /// Each texel becomes a square of them, and a corner between two like neighbours is cut along the diagonal, so
    /// that steps turn into slopes.
    Picture Enlarged() const {
        Picture fine(_coarse.Width() * _factor, _coarse.Height() * _factor);
        fine.Shade([&](int x, int y) {
            const glm::ivec2 cell{x / _factor, y / _factor};
            const glm::vec2 inside = (glm::vec2(x % _factor, y % _factor) + 0.5f) / static_cast<float>(_factor);
            const glm::ivec2 toward{inside.x < 0.5f ? -1 : 1, inside.y < 0.5f ? -1 : 1};
            const Colour own = _coarse.Get(cell.x, cell.y);
            const Colour across = _coarse.Get(cell.x + toward.x, cell.y);
            const Colour along = _coarse.Get(cell.x, cell.y + toward.y);
            const bool isCorner = across == along && across != own &&
                                  across != _coarse.Get(cell.x - toward.x, cell.y) &&
                                  along != _coarse.Get(cell.x, cell.y - toward.y);
            const glm::vec2 fromCorner = glm::min(inside, 1.0f - inside);
            return isCorner && fromCorner.x + fromCorner.y <= 0.5f + 1e-3f ? across : own;
        });
        return fine;
    }

    /// The tone of the coarse texel that a fine one came from, where it came from one of the shaded ramps.
    std::optional<Tone> CoarseTone(int x, int y, int margin) const {
        const glm::ivec2 cell = glm::ivec2(glm::floor(glm::vec2(x - margin, y - margin) / float(_factor)));
        const Tone tone = ToneOf(_coarse.Get(cell.x, cell.y));
        return tone.ramp < 0 ? std::nullopt : std::optional(tone);
    }

    /// Softens the bands between tones with a dither, lights every plate from above and shades it below, and puts a
    /// glint in each bright eye.
    Picture Shaded(const Picture& fine, int margin) const {
        // Light falls from above: the top of the body is a little brighter than its foot.
        constexpr float kLight = 0.6f;
        const float height = static_cast<float>(fine.Height());
        Picture shaded = fine;
        shaded.Shade([&](int x, int y) {
            const Colour colour = fine.Get(x, y);
            const Tone tone = ToneOf(colour);
            if (tone.ramp < 0) return colour;
            const Ramp& ramp = _ramps[tone.ramp];
            const auto isSame = [&](int dx, int dy) { return ToneOf(fine.Get(x + dx, y + dy)).ramp == tone.ramp; };

            // Only where two tones meet is the band softened, so that the rest stays as bold as the coarse picture.
            float sum = 0;
            int count = 0;
            for (const glm::ivec2 side : {glm::ivec2(0, -1), {-1, 0}, {1, 0}, {0, 1}})
                if (const Tone near = ToneOf(fine.Get(x + side.x, y + side.y)); near.ramp == tone.ramp) {
                    sum += static_cast<float>(near.index);
                    ++count;
                }
            float level = static_cast<float>(tone.index);
            if (count > 0) level = glm::mix(level, sum / static_cast<float>(count), 0.5f);
            level += kLight * (0.5f - static_cast<float>(y) / height) - Rounding(fine, x, y);
            if (!isSame(0, -1)) level += 1;
            if (!isSame(0, 1)) level -= 0.7f;
            level += Plating(x, y, margin, tone);
            if (tone.ramp == kEyes && IsGlint(x, y, margin)) return Mix(ramp[ramp.Size() - 1], kWhite, 0.8f);
            return ramp.Dithered(glm::clamp(level, 0.0f, float(ramp.Size() - 1)) / float(ramp.Size() - 1), x, y, 1);
        });
        return shaded;
    }

    /// Darker towards the sides and the foot of the shape, fading inwards over half a coarse texel, so that it looks
    /// rounded; its top keeps the light.
    float Rounding(const Picture& fine, int x, int y) const {
        const int reach = std::max(1, _factor / 2);
        int nearest = reach + 1;
        for (int dy = 0; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (!fine.Covered(x + dx, y + dy)) nearest = std::min(nearest, std::max(std::abs(dx), dy));
        return nearest > reach ? 0 : 1 - static_cast<float>(nearest - 1) / static_cast<float>(reach);
    }

    /// A plate that meets a darker one below it has a lit lip along its top and a dark seam along its foot.
    float Plating(int x, int y, int margin, Tone tone) const {
        const int row = (y - margin) % _factor;
        const auto above = CoarseTone(x, y - _factor, margin);
        const auto below = CoarseTone(x, y + _factor, margin);
        const bool isLipped = above && above->ramp == tone.ramp && above->index < tone.index;
        const bool isSeamed = below && below->ramp == tone.ramp && below->index < tone.index;
        if (row == 0 && isLipped) return 0.7f;
        if (row == _factor - 1 && isSeamed) return -1.2f;
        return 0;
    }

    int BrightestEye() const {
        int brightest = -1;
        for (int y = 0; y < _coarse.Height(); ++y)
            for (int x = 0; x < _coarse.Width(); ++x)
                if (const Tone tone = ToneOf(_coarse.Get(x, y)); tone.ramp == kEyes)
                    brightest = std::max(brightest, tone.index);
        return brightest;
    }

    /// Near the top left of each patch of the eyes' brightest tone.
    bool IsGlint(int x, int y, int margin) const {
        const auto isBrightest = [&](int dx, int dy) {
            const auto coarse = CoarseTone(x + dx * _factor, y + dy * _factor, margin);
            return coarse && coarse->ramp == kEyes && coarse->index == _brightestEye;
        };
        const int spot = _factor / 4;
        return isBrightest(0, 0) && !isBrightest(-1, 0) && !isBrightest(0, -1) && (x - margin) % _factor == spot &&
               (y - margin) % _factor == spot;
    }

    const Picture& _coarse;
    int _factor;
    std::vector<Ramp> _ramps;
    Colour _ink;
    int _brightestEye;
};

/// refine FACTOR HULL EYES [RAMP...]: the picture at FACTOR times as many texels each way, and 2 (FACTOR - 1) more
/// around it for a rim, with the detail that the finer grain has room for. Other colours are only enlarged.
void PaintRefine(Picture& picture, const Arguments& args) {
    const int factor = args.Int(0);
    if (factor < 2) throw std::invalid_argument("the factor must be 2 or more");
    std::vector<Ramp> ramps;
    for (int i = 1; i < args.Count(); ++i) ramps.push_back(args.RampAt(i));
    if (ramps.size() < 2) throw std::invalid_argument("expected: refine FACTOR HULL EYES [RAMP...]");
    const Picture coarse = picture;
    picture = Refiner(coarse, factor, std::move(ramps), args.ColourNamed("ink")).Run();
}

const Painter kRefine("refine", PaintRefine);

}  // namespace
}  // namespace qv::bake
