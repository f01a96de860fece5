#pragma once

#include "engine/render/painter.h"

namespace qv {

// A joint `width` across at `point`, square to the way from `before` to `after`.
inline RibbonJoint JointAt(Vec2 before, Vec2 point, Vec2 after, float width) {
    const Vec2 way = after - before;
    const float length = glm::length(way);
    const Vec2 half = length > 0 ? Vec2(-way.y, way.x) * (width / (2 * length)) : Vec2(0);
    return {point + half, point - half};
}

}  // namespace qv
