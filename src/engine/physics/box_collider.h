#pragma once

#include <optional>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace qv {

// A trigger box that follows its object's position, rotation and scale. It takes part while the object is active.
class BoxCollider : public Component {
public:
    // In the object's own space.
    Vec2 Size{1};
    Vec2 Offset{0};

    // The box is swept along its move of each frame, so it cannot jump over anything.
    bool IsFast = false;

    // Another box has come to overlap this one: by moving, growing or being activated. Raised late in the frame,
    // never at time scale 0, and only while both objects are still active.
    Event<BoxCollider&> OnTriggerEnter;

private:
    friend class Contacts;

    void OnEnable() override;
    void OnDisable() override;

    // Tells one activation from the next, since a pooled object must touch everything anew.
    std::uint64_t _activation = 0;
    std::vector<std::uint64_t> _touching;
    std::optional<Vec2> _lastCenter;
};

}  // namespace qv
