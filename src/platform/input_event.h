#pragma once

#include <glm/glm.hpp>

#include <string>

namespace qv {

enum class Key { Back, Up, Down, Left, Right, Backspace, Enter, Count };

// One thing that the player did, as the host reports it.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Background, Foreground };

    Kind kind{};
    glm::vec2 position{};  // pointer and wheel: pixels of the game's screen, from the bottom left
    float wheel = 0;       // notches, positive away from the player
    Key key{};             // never an auto-repeat, except Backspace
    std::string text;      // UTF-8
};

}  // namespace qv
