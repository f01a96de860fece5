#pragma once

namespace qv {

class Object;

// The result, the leaderboard and the review prompt.
void BuildLeaderBoardScene(Object& scene);
// One row of the leaderboard: ordinal, name, score.
void BuildRankingText(Object& root);

}  // namespace qv
