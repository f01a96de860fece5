#pragma once

#include <optional>
#include <vector>

#include "game/board/input_detector.h"

namespace qv {

// Top row first; 0 is an empty cell and -1 an iron block.
using Grid = std::vector<std::vector<int>>;

// The swipe after which the board looks best, judged one move ahead. Nothing when no swipe moves a tile.
std::optional<InputDirection> BestSwipe(const Grid& grid);

}  // namespace qv
