/*
 * Chooses a swipe by trying each one on a copy of the grid and scoring what is left. Slid packs
 * every line against the wall and merges like tiles, Worth adds up room, pairs and order, and
 * BestSwipe keeps the highest score among the swipes that change something. No new tile is put on
 * the copy, so the score covers the slide alone.
 */
#include "playtest/board_planner.h"

#include <bit>
#include <cstdlib>
#include <utility>

#include "foundation/data/globals.h"

namespace qv {
namespace {

// The cell `step` places from the wall that `direction` pushes against, in one line of the board.
int& CellOf(Grid& grid, InputDirection direction, std::size_t line, std::size_t step) {
    const bool isFromFarSide = direction == InputDirection::Right || direction == InputDirection::Bottom;
    // Right and Bottom count from the far end: on a board of 4, step 0 is index 3.
    const std::size_t along = isFromFarSide ? grid.size() - 1 - step : step;
    return direction == InputDirection::Left || direction == InputDirection::Right ? grid[line][along]
                                                                                   : grid[along][line];
}

// Iron, empty cells and tiles already at the largest number never merge.
bool CanMerge(int a, int b) {
    return a == b && a > 0 && a < Globals.MaxQuarnNumber;
}

Grid Slid(Grid grid, InputDirection direction) {
    for (std::size_t line = 0; line < grid.size(); ++line) {
        std::size_t filled = 0;
        int mergeable = 0;
        for (std::size_t step = 0; step < grid.size(); ++step) {
            // The cell is emptied before the tile is put down, so a tile that stays where it is
            // gets added to 0 and not to itself.
            const int tile = std::exchange(CellOf(grid, direction, line, step), 0);
            if (tile == 0) continue;
            const bool merges = CanMerge(mergeable, tile);
            CellOf(grid, direction, line, merges ? filled - 1 : filled++) += tile;
            // A merged tile may not merge again in the same swipe: 2 2 4 becomes 4 4, not 8.
            mergeable = merges ? 0 : tile;
        }
    }
    return grid;
}

// The power of two, so 8 has rank 3; empty cells and iron rank 0.
int RankOf(int tile) {
    return tile > 0 ? static_cast<int>(std::bit_width(static_cast<unsigned>(tile))) - 1 : 0;
}

// What an everyday player goes for: room, tiles beside their like, and the big ones towards the top left.
int Worth(const Grid& grid) {
    constexpr int kEmptyCell = 14;
    constexpr int kPair = 6;
    constexpr int kRankGap = 2;
    const auto neighbours = [](int nearer, int further) {
        const int rise = RankOf(further) - RankOf(nearer);
        // Only a rise away from the top left is disorder. 2 before 8 rises by 2 and costs 2 * 3,
        // with 2 * 2 for the gap: -10. 8 before 2 costs only the gap: -4.
        const int disorder = rise > 0 ? rise * RankOf(further) : 0;
        if (nearer <= 0 || further <= 0) return -disorder;
        return (CanMerge(nearer, further) ? kPair : -kRankGap * std::abs(rise)) - disorder;
    };
    int worth = 0;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid.size(); ++column) {
            if (grid[row][column] == 0) worth += kEmptyCell;
            // Looking only up and left counts each pair once.
            if (row > 0) worth += neighbours(grid[row - 1][column], grid[row][column]);
            if (column > 0) worth += neighbours(grid[row][column - 1], grid[row][column]);
        }
    }
    return worth;
}

}  // namespace

std::optional<InputDirection> BestSwipe(const Grid& grid) {
    std::optional<InputDirection> best;
    int bestWorth = 0;
    for (int i = 0; i < kCountOf<InputDirection>; ++i) {
        const auto direction = static_cast<InputDirection>(i);
        const Grid after = Slid(grid, direction);
        // A swipe that moves nothing is no candidate. Testing `best` first lets the first real
        // move in even when its worth is below 0; on a tie the earlier direction stays.
        if (after == grid || (best && Worth(after) <= bestWorth)) continue;
        best = direction;
        bestWorth = Worth(after);
    }
    return best;
}

}  // namespace qv
