#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace qv {

struct Corner {
    // In screen pixels.
    Vec2 position;
    // In the atlas.
    Vec2 texel;
    // Premultiplied: with no alpha it adds light.
    Color color;
};

struct Quad {
    // In order around it.
    std::array<Corner, 4> corners;
    // Window pixels to a texel, along each axis of the picture. At 1 the filter is plain bilinear.
    Vec2 sharpness{1};
    bool isOpaque = false;

    Rect Bounds() const;
};

// What is left of a quad inside a rectangle.
struct Polygon {
    // Each side of the rectangle adds one corner to a convex quad, and two at most to a twisted one.
    std::array<Corner, 12> corners;
    std::size_t count = 0;
};

Polygon Clipped(const Quad& quad, const Rect& clip);

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

// Visits rectangles that do not overlap and together make up `rect` without the holes.
template <class Visit>
void ForEachOutside(const Rect& rect, std::span<const Rect> holes, const Visit& visit) {
    if (!HasArea(rect)) return;
    while (!holes.empty() && !HasArea(Intersection(rect, holes.front()))) holes = holes.subspan(1);
    if (holes.empty()) return visit(rect);

    const Rect hole = Intersection(rect, holes.front());
    const Rect below{rect.min, {rect.max.x, hole.min.y}};
    const Rect above{{rect.min.x, hole.max.y}, rect.max};
    const Rect left{{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}};
    const Rect right{{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}};
    for (const Rect& side : {below, above, left, right}) ForEachOutside(side, holes.subspan(1), visit);
}

}  // namespace qv
