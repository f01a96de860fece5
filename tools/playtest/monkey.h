#pragma once

namespace qv {

class Playtest;

// Presses, swipes, backs out, pauses and changes scenes at random while the services fail at random.
// Throws PlaytestError in the first frame that breaks an invariant.
void RunMonkey(Playtest& game, float seconds);

}  // namespace qv
