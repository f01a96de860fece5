#pragma once

#include <span>
#include <string_view>

#include "engine/physics/box_collider.h"

namespace qv {

// Queries see active objects only and report the nearest first. A result is valid until the next query.

// The first collider along the camera's ray through a point of the world whose object has `tag`, or null.
BoxCollider* ColliderAt(Vec2 point, std::string_view tag);

// In the path of an upright box that moves from `origin` along `direction` without limit.
std::span<BoxCollider* const> BoxCast(Vec2 origin, Vec2 size, Vec2 direction);

}  // namespace qv
