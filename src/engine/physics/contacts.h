#pragma once

#include <span>

#include "engine/physics/box_collider.h"

namespace qv {

// Keeps the active colliders and tells them of new overlaps.
class Contacts {
public:
    // In the order of their activation.
    static std::span<BoxCollider* const> Active();

    static void Deliver();

private:
    static void FindEntries(std::size_t index);
};

}  // namespace qv
