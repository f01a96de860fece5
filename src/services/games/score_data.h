#pragma once

#include <string>

namespace qv {

// One row of the leaderboard.
struct ScoreData {
    std::string Name;
    int Score = 0;
};

}  // namespace qv
