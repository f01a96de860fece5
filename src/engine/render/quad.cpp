/*
 * Clips a quad to a rectangle by cutting it along the four sides in turn, each cut working on the
 * polygon that the last one left. Texels and colours are interpolated along with positions, so the
 * remaining part looks as it did in the whole quad.
 */
#include "engine/render/quad.h"

#include <algorithm>

namespace qv {
namespace {

// Keeps the side of a line across `axis` that `sign` points to.
Polygon Cut(const Polygon& polygon, int axis, float line, float sign) {
    Polygon kept;
    const auto keep = [&kept](const Corner& corner) {
        if (kept.count < kept.corners.size()) kept.corners[kept.count++] = corner;
    };
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - line) * sign;
        // Depth is positive on the kept side. A corner exactly on the line has depth 0: it is kept
        // itself and adds no crossing, which avoids a duplicate.
        const float toDepth = (to.position[axis] - line) * sign;
        if (fromDepth >= 0) keep(from);
        if (fromDepth * toDepth >= 0) continue;

        // From x 2 to 10 with the line at 4, the depths are -2 and 6, so the share is 0.25 and the
        // crossing lies at 4.
        const float share = fromDepth / (fromDepth - toDepth);
        Corner crossing{from.position + (to.position - from.position) * share,
                        from.texel + (to.texel - from.texel) * share, from.color + (to.color - from.color) * share};
        // Removes rounding error, so the corner lies exactly on the line.
        crossing.position[axis] = line;
        keep(crossing);
    }
    return kept;
}

}  // namespace

Rect Quad::Bounds() const {
    // Starts from a real corner; an empty rectangle at zero would stretch the bounds to the
    // origin.
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

Polygon Clipped(const Quad& quad, const Rect& clip) {
    Polygon polygon;
    polygon.count = quad.corners.size();
    std::copy(quad.corners.begin(), quad.corners.end(), polygon.corners.begin());
    // A quad wholly outside comes back with a count of 0.
    for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    return polygon;
}

}  // namespace qv
