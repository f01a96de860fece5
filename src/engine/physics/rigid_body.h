#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace qv {

// A point of mass 1 that falls under gravity and carries its object along.
class RigidBody : public Component {
public:
    // Acts for one step of the simulation, a fiftieth of a second.
    void AddForce(Vec2 force);
    Vec2 Velocity() const;

    // The engine's side.
    static void StepAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    b2Body* _body = nullptr;
};

}  // namespace qv
