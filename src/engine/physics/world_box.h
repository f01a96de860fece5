#pragma once

#include <optional>

#include "engine/core/math.h"

namespace qv {

class BoxCollider;

// A collider's box as it stands in the world.
struct WorldBox {
    WorldBox(const Affine& toWorld, const Rect& local);
    explicit WorldBox(const BoxCollider& collider);

    bool Contains(Vec2 point) const;
    bool Overlaps(const WorldBox& other) const;
    WorldBox Moved(Vec2 offset) const;

    // The fraction of `move` after which this box first touches `other`.
    std::optional<float> Sweep(Vec2 move, const WorldBox& other) const;

    Affine fromUnitBox;
    Rect bounds;
};

}  // namespace qv
