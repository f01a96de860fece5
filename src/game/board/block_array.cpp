/*
 * Keeps the matrix of tiles, with null for an empty cell, and lends those tiles out of a pool.
 * OnCreate has to build the pool before a tile is asked for, and InitBlockArray has to size the
 * matrix before a cell is read. The caller of CreateBlock puts the tile into a cell, and Release
 * takes it back into the pool.
 */
#include "game/board/block_array.h"

#include <algorithm>

#include "foundation/media/resource_manager.h"

namespace qv {

void BlockArray::OnCreate() {
    constexpr int kBlocksMadeAhead = 20;
    BlockPrefab = ResourceManager::GetInstance().BlockPrefab;
    _blockPool.emplace(Self(), BlockPrefab).Preload(kBlocksMadeAhead);
}

void BlockArray::InitBlockArray(int row, int colums) {
    _rows = row;
    _colums = colums;
    // Cells lie row by row: with 4 columns, cell 6 is row 1, column 2.
    _BlockMatrix.assign(row * colums, nullptr);

    const ResourceManager& resources = ResourceManager::GetInstance();
    _stoneBlock = resources.StoneBlock;
    _blockSprite = resources.NormalBlock;
    _ufoBlock = resources.UfoBlock;
}

bool BlockArray::IsEmptyMatrix() const {
    return std::none_of(_BlockMatrix.begin(), _BlockMatrix.end(), [](const Ref<Block>& block) { return block.Get(); });
}

void BlockArray::GetRandomEnmptyRowColumn(int& row, int& column) {
    DrawCell(false, row, column);
}

Block* BlockArray::GetRandomRowColumn(int& row, int& column) {
    return DrawCell(true, row, column);
}

// Gathers the matching cells first, so a single draw is enough however full the board is. The
// result is null for an empty cell too, so a search for one is judged by row and column.
Block* BlockArray::DrawCell(bool isOccupied, int& row, int& column) {
    std::vector<int> candidates;
    for (int cell = 0; cell < _rows * _colums; ++cell) {
        if (static_cast<bool>(_BlockMatrix[cell]) == isOccupied) candidates.push_back(cell);
    }
    row = column = -1;
    if (candidates.empty()) return nullptr;

    const int cell = candidates[random.Index(candidates.size())];
    row = cell / _colums;
    column = cell % _colums;
    return _BlockMatrix[cell].Get();
}

Block* BlockArray::GetHighestBlock(int& row, int& column) const {
    Block* highest = nullptr;
    row = column = -1;
    for (int cell = 0; cell < _rows * _colums; ++cell) {
        Block* block = _BlockMatrix[cell].Get();
        // The record starts at iron's -1 and ties are skipped, so iron never wins, and 8, 2, 8
        // yields the first 8.
        const int record = highest ? highest->BlockData.Number : kIronBlockNumber;
        if (!block || !block->BlockData.IsLife || block->BlockData.Number <= record) continue;
        highest = block;
        row = cell / _colums;
        column = cell % _colums;
    }
    return highest;
}

Block& BlockArray::CreateBlock(Vec3 position, Vec3 scale, Object& parent) {
    Block& block = _blockPool->Rent();
    block.Self().SetParent(parent);
    block.SetPosition(position);
    block.Self().SetLocalScale(scale);
    return block;
}

// Nulls the very reference it is given, so passing a matrix cell also empties that cell. The
// reference must hold a tile.
void BlockArray::Release(Ref<Block>& block) {
    block->Self().SetParent(Self());
    _blockPool->Return(*block);
    block = nullptr;
}

void BlockArray::RemoveBlock(int row, int column) {
    Release(At(row, column));
}

void BlockArray::RemoveBlock(const BlockMovementDetails& merge) {
    // The loop variable is a copy, so the matrix stays untouched.
    for (Ref<Block> block : {merge.GOToAnimateScale, merge.GOToAnimatePosition}) Release(block);
}

void BlockArray::RemoveBlockOfNumber(int removeBlockNum) {
    for (Ref<Block>& block : _BlockMatrix) {
        if (block && block->BlockData.Number == removeBlockNum) Release(block);
    }
}

void BlockArray::ClearMatrix(int removeLessBlockNum) {
    for (Ref<Block>& block : _BlockMatrix) {
        // Iron counts as -1, so a limit of 2 clears it as well.
        if (block && block->BlockData.Number <= removeLessBlockNum) Release(block);
    }
}

}  // namespace qv
