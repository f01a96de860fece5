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
    Refiner(const Picture& coarse, int factor, std::vector<Ramp> ramps)
        : _coarse(coarse), _factor(factor), _ramps(std::move(ramps)) {}

    Picture Run() const {
        const int margin = _factor - 1;
        Picture fine = Grown(Enlarged().Cropped(-margin, -margin, _coarse.Width() * _factor + 2 * margin,
                                                _coarse.Height() * _factor + 2 * margin),
                             _factor / 2);
        return Shaded(fine, margin);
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

    /// Swells the shape by some texels, in the colour of what it grows from, so that a one-texel rim leaves it about
    /// as large as the coarse picture with its thick one.
    static Picture Grown(Picture picture, int texels) {
        for (int step = 0; step < texels; ++step) {
            const Picture before = picture;
            const bool withCorners = step % 2 == 1;
            picture.Shade([&](int x, int y) {
                if (before.Covered(x, y)) return before.Get(x, y);
                for (const glm::ivec2 side : {glm::ivec2(0, -1), {-1, 0}, {1, 0}, {0, 1}})
                    if (before.Covered(x + side.x, y + side.y)) return before.Get(x + side.x, y + side.y);
                if (withCorners)
                    for (const glm::ivec2 corner : {glm::ivec2(-1, -1), {1, -1}, {-1, 1}, {1, 1}})
                        if (before.Covered(x + corner.x, y + corner.y)) return before.Get(x + corner.x, y + corner.y);
                return kClear;
            });
        }
        return picture;
    }

    /// The tone of the coarse texel that a fine one came from, where it came from one of the shaded ramps.
    std::optional<Tone> CoarseTone(int x, int y, int margin) const {
        const glm::ivec2 cell = glm::ivec2(glm::floor(glm::vec2(x - margin, y - margin) / float(_factor)));
        const Tone tone = ToneOf(_coarse.Get(cell.x, cell.y));
        return tone.ramp < 0 ? std::nullopt : std::optional(tone);
    }

    /// Softens the bands between tones with a dither, lights every plate from above and shades it below, grains the
    /// hull a little and puts a glint in each bright eye.
    Picture Shaded(const Picture& fine, int margin) const {
        const int reach = std::max(1, _factor / 2);
        Picture shaded = fine;
        shaded.Shade([&](int x, int y) {
            const Colour colour = fine.Get(x, y);
            const Tone tone = ToneOf(colour);
            if (tone.ramp < 0) return colour;
            const Ramp& ramp = _ramps[tone.ramp];
            const auto isSame = [&](int dx, int dy) { return ToneOf(fine.Get(x + dx, y + dy)).ramp == tone.ramp; };

            float sum = 0;
            int count = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (const Tone near = ToneOf(fine.Get(x + dx, y + dy)); near.ramp == tone.ramp) {
                        sum += static_cast<float>(near.index);
                        ++count;
                    }
            // Mostly its own tone, so that the bands stay as bold as the coarse picture drew them.
            constexpr float kSoftening = 0.35f;
            float level = glm::mix(static_cast<float>(tone.index), sum / static_cast<float>(count), kSoftening);
            if (!isSame(0, -1)) level += 1;
            if (!isSame(0, 1)) level -= 0.7f;
            if (tone.ramp != kEyes) level += (Fractal(glm::vec2(x, y) / 4.0f, 2, tone.ramp) - 0.5f) * 0.3f;
            level += Plating(x, y, margin, tone);
            if (tone.ramp == kEyes && IsGlint(x, y, margin, tone)) return Mix(ramp[ramp.Size() - 1], kWhite, 0.8f);
            return ramp.Dithered(glm::clamp(level, 0.0f, float(ramp.Size() - 1)) / float(ramp.Size() - 1), x, y, 1);
        });
        return shaded;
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

    /// The top left of every eye texel in the brightest tone.
    bool IsGlint(int x, int y, int margin, Tone tone) const {
        const auto coarse = CoarseTone(x, y, margin);
        const int spot = _factor / 4;
        return coarse && coarse->index == tone.index && tone.index >= _ramps[kEyes].Size() - 1 &&
               (x - margin) % _factor == spot && (y - margin) % _factor == spot;
    }

    const Picture& _coarse;
    int _factor;
    std::vector<Ramp> _ramps;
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
    picture = Refiner(coarse, factor, std::move(ramps)).Run();
}

const Painter kRefine("refine", PaintRefine);

}  // namespace
}  // namespace qv::bake
