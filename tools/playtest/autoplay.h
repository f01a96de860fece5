#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subscription.h"
#include "playtest/board_planner.h"

namespace qv {

class Playtest;

// A fair player: it sees what the screen shows, swipes about twice a second, takes UFOs and skills, and never
// continues.
class Autoplay {
public:
    explicit Autoplay(Playtest& game) : _game(game) {}

    // Plays for that long, or until `isDone`.
    void Run(float seconds, const Condition& isDone = {});

private:
    void TakeTurn();
    bool TapIfThere(std::string_view name);
    bool UseSkill(const Grid& grid);
    void Hammer(const Grid& grid);
    void TapForDoubleShot();

    Playtest& _game;
    std::vector<std::string> _buttons;
};

}  // namespace qv
