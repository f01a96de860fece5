/*
 * Slides and merges tiles in the matrix at once and returns the steps as a list for the caller to
 * animate. MoveHorizontal and MoveVertical clear the merge flags, then pass each row or column to
 * SlideLine, which walks it and calls the two step methods. These change cells and numbers
 * immediately, so a step sees the result of the one before it, and the list keeps that order.
 */
#include <utility>

#include "foundation/data/globals.h"
#include "game/board/block_array.h"

namespace qv {
namespace {

bool AreMergeable(const Ref<Block>& first, const Ref<Block>& second) {
    if (!first || !second) return false;
    const int number = first->BlockData.Number;
    // Iron fails the first test. Tiles that have reached MaxQuarnNumber stay side by side even
    // when equal.
    return number > 0 && number < Globals.MaxQuarnNumber && number == second->BlockData.Number;
}

}  // namespace

BlockMovements BlockArray::MoveHorizontal(HorizontalMovement direction) {
    ResetWasJustDuplicatedValues();
    const bool isLeft = direction == HorizontalMovement::Left;
    BlockMovements movements;
    for (int row = _rows - 1; row >= 0; --row) {
        // The second cell is a direction pointing out of the board, and SlideLine subtracts it: to
        // the right with 4 columns, depths 0, 1, 2 are columns 3, 2, 1.
        SlideLine({row, isLeft ? 0 : _colums - 1}, {0, isLeft ? -1 : 1}, movements);
    }
    return movements;
}

BlockMovements BlockArray::MoveVertical(VerticalMovement direction) {
    ResetWasJustDuplicatedValues();
    const bool isTop = direction == VerticalMovement::Top;
    BlockMovements movements;
    for (int column = 0; column < _colums; ++column) {
        SlideLine({isTop ? 0 : _rows - 1, column}, {isTop ? -1 : 1, 0}, movements);
    }
    return movements;
}

// Tiles are taken from the wall outwards. `packed` counts the cells at the wall that hold their final tile.
void BlockArray::SlideLine(Cell wall, Cell toWall, BlockMovements& movements) {
    const auto cellAt = [=](int depth) {
        return Cell{wall.row - toWall.row * depth, wall.column - toWall.column * depth};
    };
    // Sliding 2 2 4 to the left, the second 2 merges into the first and packed stays 1. The 4 then
    // moves to cell 1 and meets a fresh 4, whose flag forbids a second merge, so the line ends as
    // 4 4.
    int packed = 0;
    for (int depth = 0; Contains(cellAt(depth).row, cellAt(depth).column); ++depth) {
        const Cell from = cellAt(depth);
        if (!At(from.row, from.column)) continue;

        const Cell to = cellAt(packed);
        // With nothing packed this lies outside the board, and the range check in
        // AreTheseTwoBlocksSame turns it into no merge.
        const Cell next = cellAt(packed - 1);
        if (depth > packed) {
            movements.push_back(MoveBlockToNullPositionAndCheckIfSameWithNextOne(from.row, to.row, next.row,
                                                                                 from.column, to.column, next.column));
        } else if (const auto merge = AreTheseTwoBlocksSame(from.row, from.column, next.row, next.column)) {
            movements.push_back(*merge);
        }
        // A merge has just emptied this cell, so it stays open for the next tile.
        if (At(to.row, to.column)) ++packed;
    }
}

void BlockArray::ResetWasJustDuplicatedValues() {
    for (const Ref<Block>& block : _BlockMatrix) {
        if (block) block->BlockData.WasJustDuplicated = false;
    }
}

std::optional<BlockMovementDetails> BlockArray::AreTheseTwoBlocksSame(int row, int column, int toCheckRow,
                                                                      int toCheckColumn) {
    if (!Contains(toCheckRow, toCheckColumn)) return std::nullopt;
    const Ref<Block> survivor = At(toCheckRow, toCheckColumn);
    if (!AreMergeable(At(row, column), survivor) || survivor->BlockData.WasJustDuplicated) return std::nullopt;

    survivor->BlockData.Number *= 2;
    survivor->BlockData.WasJustDuplicated = true;
    return BlockMovementDetails(toCheckRow, toCheckColumn, survivor, std::exchange(At(row, column), nullptr));
}

BlockMovementDetails BlockArray::MoveBlockToNullPositionAndCheckIfSameWithNextOne(int oldRow, int newRow,
                                                                                  int blockToCheckRow, int oldColumn,
                                                                                  int newColumn,
                                                                                  int blockToCheckColumn) {
    // The new cell must be empty, as its content is overwritten. If a merge follows, the cell is
    // emptied again and the plain move below is dropped.
    const Ref<Block> moved = At(newRow, newColumn) = std::exchange(At(oldRow, oldColumn), nullptr);
    return AreTheseTwoBlocksSame(newRow, newColumn, blockToCheckRow, blockToCheckColumn)
        .value_or(BlockMovementDetails(newRow, newColumn, moved, nullptr));
}

bool BlockArray::IsFullMatrix() const {
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _colums; ++column) {
            const Ref<Block>& block = At(row, column);
            if (!block) return false;
            // Looking only down and right still meets each pair of neighbors, once.
            if (row + 1 < _rows && AreMergeable(block, At(row + 1, column))) return false;
            if (column + 1 < _colums && AreMergeable(block, At(row, column + 1))) return false;
        }
    }
    return true;
}

}  // namespace qv
