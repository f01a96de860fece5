#pragma once

#include <optional>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "foundation/core/object_pooling.h"
#include "game/board/block.h"

namespace qv {

enum class HorizontalMovement { Left, Right };
enum class VerticalMovement { Top, Bottom };

// One step of a slide.
struct BlockMovementDetails {
    BlockMovementDetails(int newRow, int newColumn, Ref<Block> goToAnimatePosition, Ref<Block> goToAnimateScale)
        : GOToAnimateScale(goToAnimateScale),
          GOToAnimatePosition(goToAnimatePosition),
          NewRow(newRow),
          NewColumn(newColumn) {}

    // The tile that a merge absorbed, already off the matrix; empty for a plain move.
    Ref<Block> GOToAnimateScale;
    // The tile that now stands in the new cell.
    Ref<Block> GOToAnimatePosition;
    int NewRow;
    int NewColumn;
};

using BlockMovements = std::vector<BlockMovementDetails>;

// The board's tiles and its rules. Row 0 is the top, column 0 the left; where no cell is found both are -1.
class BlockArray : public Component {
public:
    std::vector<Color> NumberColors;
    std::vector<Color> TextColors;
    std::vector<Color> OutlineColors;
    Template BlockPrefab;

    void InitBlockArray(int row, int colums);
    Ref<Block>& At(int row, int column) { return _BlockMatrix[row * _colums + column]; }
    const Ref<Block>& At(int row, int column) const { return _BlockMatrix[row * _colums + column]; }

    // Sliding
    BlockMovements MoveHorizontal(HorizontalMovement direction);
    BlockMovements MoveVertical(VerticalMovement direction);
    void ResetWasJustDuplicatedValues();
    // Merges the first tile into the second when the rules allow it.
    std::optional<BlockMovementDetails> AreTheseTwoBlocksSame(int row, int column, int toCheckRow, int toCheckColumn);
    BlockMovementDetails MoveBlockToNullPositionAndCheckIfSameWithNextOne(int oldRow, int newRow, int blockToCheckRow,
                                                                          int oldColumn, int newColumn,
                                                                          int blockToCheckColumn);
    // No swipe can change the board.
    bool IsFullMatrix() const;

    // Searching
    bool IsEmptyMatrix() const;
    void GetRandomEnmptyRowColumn(int& row, int& column);
    Block* GetRandomRowColumn(int& row, int& column);
    Block* GetHighestBlock(int& row, int& column) const;

    // The pool. The caller of CreateBlock fills the tile's data and puts it into a cell.
    Block& CreateBlock(Vec3 position, Vec3 scale, Object& parent);
    void RemoveBlock(int row, int column);
    void RemoveBlock(const BlockMovementDetails& merge);
    void RemoveBlockOfNumber(int removeBlockNum);
    void ClearMatrix(int removeLessBlockNum);

    // Looks
    void SetBasicColor();
    void SetBlockOfNumber(int row, int column);

private:
    struct Cell {
        int row;
        int column;
    };

    void OnCreate() override;
    bool Contains(int row, int column) const { return row >= 0 && row < _rows && column >= 0 && column < _colums; }
    void SlideLine(Cell wall, Cell toWall, BlockMovements& movements);
    Block* DrawCell(bool isOccupied, int& row, int& column);
    void Release(Ref<Block>& block);

    SpritePtr _stoneBlock;
    SpritePtr _blockSprite;
    SpritePtr _ufoBlock;
    std::optional<ObjectPooling<Block>> _blockPool;
    std::vector<Ref<Block>> _BlockMatrix;
    Rng random{Random().Next()};
    int _rows = 0;
    int _colums = 0;
};

}  // namespace qv
