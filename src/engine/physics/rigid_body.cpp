/*
 * Moves objects under gravity through a Box2D world that holds bodies without shapes, so they
 * never collide there. StepAll copies the objects' positions in, runs as many fixed steps as the
 * elapsed time allows, and copies the results back.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/time.h"

namespace qv {
namespace {

constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;

struct Simulation {
    b2World world{{0, kGravity}};
    std::vector<RigidBody*> bodies;
    float unspentTime = 0;
};

// Exists only while there are bodies.
std::unique_ptr<Simulation> simulation;

}  // namespace

void RigidBody::OnEnable() {
    if (!simulation) simulation = std::make_unique<Simulation>();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Box2D stops moving a body that sleeps, so one that had come to rest would hang there.
    definition.allowSleep = false;
    _body = simulation->world.CreateBody(&definition);
    // With no shape to derive a mass from, it is set by hand; a force of 1 accelerates the body by
    // 1.
    const b2MassData unitMass{1, {0, 0}, 0};
    _body->SetMassData(&unitMass);
    simulation->bodies.push_back(this);
}

void RigidBody::OnDisable() {
    simulation->world.DestroyBody(_body);
    _body = nullptr;
    std::erase(simulation->bodies, this);
    // Unspent time goes with the world, so the next first body starts with none.
    if (simulation->bodies.empty()) simulation.reset();
}

void RigidBody::AddForce(Vec2 force) {
    if (_body) _body->ApplyForceToCenter({force.x, force.y}, true);
}

Vec2 RigidBody::Velocity() const {
    return _body ? Vec2(_body->GetLinearVelocity().x, _body->GetLinearVelocity().y) : Vec2(0);
}

void RigidBody::StepAll() {
    if (!simulation) return;
    // Moves made by other code since the last call are taken over here; the velocity is kept.
    for (RigidBody* rigid : simulation->bodies)
        rigid->_body->SetTransform({rigid->Position().x, rigid->Position().y}, 0);
    // A delta of 0.05 runs two steps and leaves about 0.01 for the next frame.
    for (simulation->unspentTime += Time::Delta(); simulation->unspentTime >= kStep; simulation->unspentTime -= kStep) {
        simulation->world.Step(kStep, 1, 1);
    }
    for (RigidBody* rigid : simulation->bodies) {
        const b2Vec2 position = rigid->_body->GetPosition();
        rigid->SetPosition({position.x, position.y, rigid->Position().z});
    }
}

}  // namespace qv
