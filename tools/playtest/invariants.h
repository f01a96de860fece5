#pragma once

#include <optional>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace qv {

// What must hold in every frame, whatever the player does.
class Invariants {
public:
    // Throws PlaytestError.
    void Check();

private:
    // How long something has been going on without a break.
    class Spell {
    public:
        float Extend(bool isGoingOn, float seconds) { return _seconds = isGoingOn ? _seconds + seconds : 0; }

    private:
        float _seconds = 0;
    };

    struct Census {
        long sceneObjects = 0;
        long keptObjects = 0;
        long tasks = 0;
    };

    void CheckTiles();
    void CheckFormation();
    void CheckWayOn();
    void CheckGrowth();

    Life _scene;
    Spell _sameScene;
    Spell _changingScene;
    Spell _tilesAstray;
    Spell _formationStill;
    float _lastStrayDistance = 0;
    Vec3 _lastFormationPosition{0};
    std::optional<Census> _firstMenuVisit;
};

}  // namespace qv
