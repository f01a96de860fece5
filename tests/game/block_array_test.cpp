/*
 * Checks BlockArray against a second, simpler statement of the sliding rules. The fixture keeps
 * one model: Fill loads a board into it, Move slides it, and Values reads it back to be compared
 * with what Slid works out on plain numbers. A move changes the model, so a board has to be filled
 * in again before the next direction is tried. Fixed boards then pin down the order of the
 * reported movements and the search for the highest tile.
 */
#include "game/board/block_array.h"

#include <algorithm>

#include "support/game_test.h"

namespace qv {
namespace {

using Line = std::vector<int>;
using Rows = std::vector<Line>;

// The rules told another way: drop the gaps, then pair up neighbours from the wall.
Line SlideToFront(Line line) {
    // Dropping gaps and merging pairs both shorten the line; the length kept here lets resize pad
    // it with zeros at the far end.
    const std::size_t length = line.size();
    std::erase(line, 0);
    // The index moves on after a merge, so a doubled tile does not merge again in the same slide:
    // 2,2,4,0 becomes 4,4,0,0 and not 8,0,0,0. Iron (-1) and 2048 slide like other tiles but pair
    // with nothing.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != line[i + 1] || line[i] < 0 || line[i] >= 2048) continue;
        line[i] *= 2;
        line.erase(line.begin() + i + 1);
    }
    line.resize(length);
    return line;
}

Rows Slid(Rows rows, InputDirection direction) {
    const int size = static_cast<int>(rows.size());
    const bool isVertical = direction == InputDirection::Top || direction == InputDirection::Bottom;
    const bool isReversed = direction == InputDirection::Right || direction == InputDirection::Bottom;
    for (int i = 0; i < size; ++i) {
        // Depth counts cells from the wall the tiles slide to: on a 4x4 board moving Right, depth
        // 0 is column 3 and depth 3 is column 0.
        const auto cell = [&](int depth) -> int& {
            const int j = isReversed ? size - 1 - depth : depth;
            return isVertical ? rows[j][i] : rows[i][j];
        };
        Line line;
        for (int depth = 0; depth < size; ++depth) line.push_back(cell(depth));
        line = SlideToFront(line);
        for (int depth = 0; depth < size; ++depth) cell(depth) = line[depth];
    }
    return rows;
}

constexpr InputDirection kDirections[] = {InputDirection::Left, InputDirection::Right, InputDirection::Top,
                                          InputDirection::Bottom};

class BlockArrayTest : public GameTest {
protected:
    BlockArrayTest() {
        Game();
        model = Object::Create("Model").Add<BlockArray>();
    }

    // Values relies on the size set here. Cells are counted row by row, so on a 4x4 board cell 6
    // is row 1, column 2, and a 0 leaves its cell without a block.
    void Fill(const Rows& rows) {
        model->ClearMatrix(2048);
        size = static_cast<int>(rows.size());
        model->InitBlockArray(size, size);
        for (int cell = 0; cell < size * size; ++cell) {
            const int number = rows[cell / size][cell % size];
            if (number == 0) continue;
            Block& block = model->CreateBlock(Vec3(0), Vec3(1), model->Self());
            block.BlockData.Number = number;
            model->At(cell / size, cell % size) = block;
        }
    }

    Rows Values() const {
        Rows rows(size, Line(size));
        for (int cell = 0; cell < size * size; ++cell) {
            if (const auto block = model->At(cell / size, cell % size))
                rows[cell / size][cell % size] = block->BlockData.Number;
        }
        return rows;
    }

    BlockMovements Move(InputDirection direction) {
        switch (direction) {
            case InputDirection::Left: return model->MoveHorizontal(HorizontalMovement::Left);
            case InputDirection::Right: return model->MoveHorizontal(HorizontalMovement::Right);
            case InputDirection::Top: return model->MoveVertical(VerticalMovement::Top);
            default: return model->MoveVertical(VerticalMovement::Bottom);
        }
    }

    Ref<BlockArray> model;
    int size = 0;
};

// Every other board is without gaps and of many values, so that stuck ones occur.
Rows RandomRows(Rng& rng, int size, bool isCrowded) {
    const Line values =
        isCrowded ? Line{-1, -1, 2, 4, 8, 16, 32, 64, 1024, 2048, 2048} : Line{0, 0, 0, -1, 2, 2, 4, 1024, 2048};
    Rows rows(size, Line(size));
    for (Line& row : rows) std::generate(row.begin(), row.end(), [&] { return values[rng.Index(values.size())]; });
    return rows;
}

TEST_F(BlockArrayTest, SlidesAndSticksAsASimpleModelDoes) {
    Rng rng(7);
    int stuckBoards = 0;
    // Size repeats every three rounds and crowding every two, so six rounds go through all
    // combinations of both.
    for (int round = 0; round < 900; ++round) {
        const Rows before = RandomRows(rng, 4 + round % 3, round % 2 == 0);
        bool canMove = false;
        for (const InputDirection direction : kDirections) {
            Fill(before);
            const bool hasMoved = !Move(direction).empty();
            ASSERT_EQ(Values(), Slid(before, direction)) << testing::PrintToString(before);
            ASSERT_EQ(hasMoved, Values() != before);
            canMove |= hasMoved;
        }
        // The last move has changed the board, so it is filled in once more. IsFullMatrix has to
        // mean that no direction moves a tile: a board without gaps that still holds a pair to
        // merge does not count as full.
        Fill(before);
        ASSERT_EQ(model->IsFullMatrix(), !canMove) << testing::PrintToString(before);
        stuckBoards += !canMove;
    }
    // Without a stuck board among the rounds, IsFullMatrix would have been tested for one answer
    // only.
    EXPECT_GT(stuckBoards, 0);
}

TEST_F(BlockArrayTest, ReportsRowsFromTheBottomAndColumnsFromTheLeft) {
    const Rows corners{{2, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 2}};
    // Either slide merges two pairs, and the first movement reported tells the order: row 3 before
    // row 0, then column 0 before column 3.
    Fill(corners);
    EXPECT_EQ(Move(InputDirection::Left).front().NewRow, 3);
    Fill(corners);
    EXPECT_EQ(Move(InputDirection::Bottom).front().NewColumn, 0);
}

TEST_F(BlockArrayTest, FindsTheFirstHighestTileAndNeverIron) {
    int row = 0;
    int column = 0;
    Fill({{-1, 8, 0, 0}, {0, 0, 256, 256}, {0, 0, 0, 0}, {128, 0, 0, -1}});
    ASSERT_TRUE(model->GetHighestBlock(row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(1, 2));

    // Only the two iron tiles are left. That counts as finding nothing, and both outputs are set
    // to -1.
    for (const int number : {8, 128, 256}) model->RemoveBlockOfNumber(number);
    EXPECT_FALSE(model->GetHighestBlock(row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(-1, -1));
}

}  // namespace
}  // namespace qv
