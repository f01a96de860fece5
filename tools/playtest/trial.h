#pragma once

#include "foundation/data/tags.h"

namespace qv {

class Playtest;

// One stage, entered fresh with the given upgrades.
struct Trial {
    Game_QuarnTypeTag board = Game_QuarnTypeTag::Game_5x5;
    int stage = 1;
    PlayerType fighter = PlayerType::Player1;
    int fighterLevel = 1;
    int skillLevel = 1;
    // The player does nothing at all.
    bool isIdle = false;
};

struct TrialOutcome {
    bool isCleared = false;
    // From the formation's first step to the last kill, or to the loss.
    float seconds = 0;
};

// Starts a run whose luck depends on `seed` alone.
void StartRun(Playtest& game, Game_QuarnTypeTag board, int stage, int seed);
bool IsRunLost();

// Has the simulated player fly the stage until it is cleared or lost.
TrialOutcome PlayTrial(Playtest& game, const Trial& trial, int seed);

}  // namespace qv
