/*
 * Throws a pickup with a single push, then nudges it inward at the side edges and notes when it
 * starts to fall.
 */
#include "shooter/skills/item.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "foundation/data/globals.h"

namespace qv {
namespace {

// Lower starts get more lift, until -4 and below fall back to 200. The bounds are exclusive:
// exactly -1 gives 300.
float LiftAt(float height) {
    if (height > 0) return 0;
    if (height > -1) return 180;
    if (height > -2) return 300;
    return height > -4 ? 340 : 200;
}

}  // namespace

void Item::OnCreate() {
    // Fetched at creation, because AddForce and the frame check both use it.
    _rigid = Self().Get<RigidBody>();
}

void Item::OnStart() {
    constexpr float kEdgeMargin = 0.5f;
    constexpr float kPushBack = 5;
    EveryFrame([this] {
        const float edge = Globals.CameraWidth / 2 - kEdgeMargin;
        // Stays set once the item has fallen, even if it rises again.
        if (_rigid->Velocity().y < 0) IsFall = true;
        if (Position().x <= -edge) _rigid->AddForce({kPushBack, 0});
        if (Position().x >= edge) _rigid->AddForce({-kPushBack, 0});
    });
}

void Item::AddForce() const {
    constexpr int kSidewaysStep = 10;
    _rigid->AddForce({kSidewaysStep * Random().Int(-2, 2), LiftAt(Position().y)});
}

}  // namespace qv
