/*
 * Draws what takes more than one piece of a picture: sliced frames, tiled areas and ribbons.
 * Slices and ForEachRepeat work on one axis at a time, and a rectangle is the product of two such
 * axes. Every piece pairs a stretch of the picture with a stretch of the target, so that no quad
 * reads across the picture's end; this matters because pictures share the atlas, where the
 * texture's own repeating cannot be used.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/coverage.h"
#include "engine/render/painter_layers.h"
#include "engine/render/quad.h"

namespace qv {
namespace {

// More repeats than this would be finer than the pixels.
constexpr float kMostRepeats = 512;

// The lines that cut one axis into a border, a middle and a border.
std::array<float, 4> Slices(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float squeeze = borders > 0 ? std::clamp((to - from) / borders, 0.0f, 1.0f) : 1;
    return {from, from + firstBorder * squeeze, to - lastBorder * squeeze, to};
}

// One repeat of a picture, or a piece of one: where it starts and ends in the picture, and along the whole run.
struct Repeat {
    float start;
    float end;
    float from;
    float to;
};

// `first` is where in the picture the run starts, and `length` how many pictures it spans. From
// 0.75 over 1.5 there are three pieces: 0.75 to 1, the whole picture, and 0 to 0.25, which end at
// 1/6, 5/6 and 1 of the run.
template <class Visit>
void ForEachRepeat(float first, float length, Visit visit) {
    // Written as a negation so that NaN is refused too. An empty, reversed or too finely repeated
    // run draws nothing.
    if (!(length > 0 && length < kMostRepeats)) return;
    // Whole pictures make no difference, and a negative scroll comes out positive: -0.25 becomes
    // 0.75.
    first = glm::fract(first);
    const int count = static_cast<int>(std::ceil(first + length));
    for (int i = 0; i < count; ++i) {
        const auto whole = static_cast<float>(i);
        const float start = std::max(first, whole);
        const float end = std::min(first + length, whole + 1);
        visit(Repeat{start - whole, end - whole, (start - first) / length, (end - first) / length});
    }
}

// `share` places the joint between the two, while `along` is set separately, because the picture
// starts over with each repeat.
RibbonJoint Between(const RibbonJoint& from, const RibbonJoint& to, float share, float along) {
    return {glm::mix(from.left, to.left, share), glm::mix(from.right, to.right, share), along,
            glm::mix(from.color, to.color, share)};
}

Vec2 TextureOffset(const Paint& paint) {
    return paint.material ? paint.material->textureOffset : Vec2(0);
}

}  // namespace

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float texelSize, const Paint& paint) {
    if (!sprite.HasBorder()) return Draw(sprite, rect, paint);
    if (IsOutOfSight(rect)) return;
    const glm::vec4 border = sprite.Layout().border;
    // The border holds left, bottom, right and top, in texels. The same lines are needed twice, in
    // units for the target and in fractions for the picture: 10 of 100 texels at 0.5 units each
    // are 5 units wide and 0.1 of the picture.
    const auto x = Slices(rect.min.x, rect.max.x, border[0] * texelSize, border[2] * texelSize);
    const auto y = Slices(rect.min.y, rect.max.y, border[1] * texelSize, border[3] * texelSize);
    const auto u = Slices(0, 1, border[0] / sprite.Texels().x, border[2] / sprite.Texels().x);
    const auto v = Slices(0, 1, border[1] / sprite.Texels().y, border[3] / sprite.Texels().y);
    ForEachLayer(sprite, {.edge = Look::Edge::Clamp}, paint, [&](const Layer& layer) {
        // Row by row from the bottom left.
        for (int piece = 0; piece < 9; ++piece) {
            const int i = piece % 3;
            const int j = piece / 3;
            if (i == 1 && j == 1 && layer.image.isHollow) continue;
            PutPart(layer, {{u[i], v[j]}, {u[i + 1], v[j + 1]}}, {{x[i], y[j]}, {x[i + 1], y[j + 1]}});
        }
    });
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Paint& paint) {
    if (IsOutOfSight(rect)) return;
    const Vec2 offset = TextureOffset(paint);
    // A rectangle 100 wide with tiles of 40 has 2.5 repeats, the last one cut in half. A tile size
    // of 0 gives no finite number, which ForEachRepeat turns away.
    const Vec2 repeats = rect.Size() / tileSize;
    ForEachLayer(sprite, {.edge = Look::Edge::Wrap}, paint, [&](const Layer& layer) {
        ForEachRepeat(offset.y, repeats.y, [&](const Repeat& y) {
            ForEachRepeat(offset.x, repeats.x, [&](const Repeat& x) {
                PutPart(layer, {{x.start, y.start}, {x.end, y.end}}, PartOf(rect, {{x.from, y.from}, {x.to, y.to}}));
            });
        });
    });
}

void Painter::DrawRibbon(const RibbonJoint& from, const RibbonJoint& to, const Paint& paint) {
    const Sprite& sprite = paint.material && paint.material->texture ? *paint.material->texture : _atlas.White();
    // A picture that is not meant to repeat must not let its far side bleed in at the ends.
    const Look look{.edge = sprite.Layout().repeats ? Look::Edge::Wrap : Look::Edge::Clamp};
    ForEachLayer(sprite, look, paint, [&](const Layer& layer) {
        // The distance along has to grow from one joint to the next, otherwise the stretch is
        // empty. From 0.8 to 1.2 it is split halfway, into 0.8 to 1 and 0 to 0.2 of the picture.
        ForEachRepeat(from.along + glm::fract(TextureOffset(paint).x), to.along - from.along,
                      [&](const Repeat& repeat) {
                          PutRibbon(layer, Between(from, to, repeat.from, repeat.start),
                                    Between(from, to, repeat.to, repeat.end));
                      });
    });
}

void Painter::PutRibbon(const Layer& layer, const RibbonJoint& from, const RibbonJoint& to) {
    // The picture runs along the ribbon in x, and its full height spans the width, from the right
    // edge at the bottom to the left edge at the top.
    const Rect texels = PartOf(layer.image.place, {{from.along, 0}, {to.along, 1}});
    // Both factors are premultiplied, so the product is as well. An added layer keeps its alpha of
    // 0.
    const Color fromColor = layer.color * Premultiplied(from.color);
    const Color toColor = layer.color * Premultiplied(to.color);
    const std::array corners{Corner{State.matrix.Point(from.right), texels.min, fromColor},
                             Corner{State.matrix.Point(to.right), {texels.max.x, texels.min.y}, toColor},
                             Corner{State.matrix.Point(to.left), texels.max, toColor},
                             Corner{State.matrix.Point(from.left), {texels.min.x, texels.max.y}, fromColor}};
    // Measured along the right edge and across the start. At the tip of a round cap the width is
    // 0, for which Sharpness falls back to 1.
    const Vec2 pixels(glm::distance(corners[0].position, corners[1].position),
                      glm::distance(corners[0].position, corners[3].position));
    Put({corners, Sharpness(layer.image, pixels, texels.Size())});
}

}  // namespace qv
