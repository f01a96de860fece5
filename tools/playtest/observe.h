#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qv {

class Game_QuarnManager;
class Game_SkarnManager;
class Player;
class Text;

// What can be seen of the running game. Each of these three is null while there is none, the board until it is built.
Game_QuarnManager* CurrentBoard();
Game_SkarnManager* CurrentField();
Player* CurrentFighter();

// Top row first; 0 is an empty cell. Empty without a board.
std::vector<std::vector<int>> BoardValues();

// Where a press would reach an object of that name.
std::optional<Vec2> ReachablePoint(std::string_view objectName);

// The names of the controls that a tap would reach and work.
std::vector<std::string> ReachableButtons();

std::vector<Text*> VisibleTexts();
// Without their tags.
std::vector<std::string> VisibleWords();

}  // namespace qv
