/*
 * Draws a line as a chain of ribbon stretches between joints. Points are taken to world space
 * first, so that widths hold whatever the object's scale; each joint gets a width and a distance
 * along the line, and is joined to the one before it. A round start is merely more joints, closely
 * spaced and narrowing to nothing.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/ribbon.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

constexpr int kCapJoints = 12;

}  // namespace

void LineRenderer::Draw(Painter& painter) {
    const Affine toWorld = Self().WorldMatrix();
    const int last = static_cast<int>(Points.size()) - 1;
    // Clamping gives the two ends a neighbour: themselves.
    const auto point = [&](int i) { return toWorld.Point(Points[std::clamp(i, 0, last)]); };
    float length = 0;
    for (int i = 0; i < last; ++i) length += glm::distance(point(i), point(i + 1));
    // No points, one point or coinciding points all end here, before `point` could be called with
    // nothing to index and before the divisions by length.
    if (length == 0) return;

    const Painter::Saved saved(painter);
    painter.State.matrix = painter.WorldToScreen;
    std::optional<RibbonJoint> previous;
    // The first joint is just remembered; each later one draws the stretch that leads to it.
    const auto extend = [&](RibbonJoint joint, float distance) {
        joint.along = distance / (TileLength > 0 ? TileLength : length);
        if (previous) painter.DrawRibbon(*previous, joint, OwnPaint());
        previous = joint;
    };

    const float firstLength = glm::distance(point(0), point(1));
    // Coinciding first points make this 0, which skips the cap and its division by `firstLength`.
    const float capLength = HasRoundStart ? std::min(StartWidth / 2, firstLength) : 0;
    for (int i = 0; capLength > 0 && i <= kCapJoints; ++i) {
        const float angle = glm::radians(90.0f) * static_cast<float>(i) / kCapJoints;
        // Traces a circle: with a width of 2, the joint at 45 degrees lies 0.29 along the line and
        // is 1.41 wide, and the one at 90 degrees lies 1 along at full width.
        const float distance = capLength * (1 - std::cos(angle));
        const Vec2 center = glm::mix(point(0), point(1), distance / firstLength);
        extend(JointAt(point(0), center, point(1), StartWidth * std::sin(angle)), distance);
    }

    float distance = 0;
    // After a cap the first point is already passed, so the line goes on from the second.
    // Distances still count from the first point, as the cap's do.
    for (int i = previous ? 1 : 0; i <= last; ++i) {
        distance += glm::distance(point(i - 1), point(i));
        const float width = glm::mix(StartWidth, EndWidth, distance / length);
        extend(JointAt(point(i - 1), point(i), point(i + 1), width), distance);
    }
}

}  // namespace qv
