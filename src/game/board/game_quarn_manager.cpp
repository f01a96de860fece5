/*
 * Drives the board frame by frame and gives other code its access to single tiles. OnCreate starts
 * the pollers for swipes, hammer taps and a stuck board, which wait until InitQuarn has made the
 * matrix. New tiles pass through CreateNewBlock, which ties together the background cell, the
 * pooled tile and the matrix entry.
 */
#include "game/board/game_quarn_manager.h"

#include "engine/reactive/timers.h"
#include "foundation/data/globals.h"

namespace qv {

void Game_QuarnManager::OnCreate() {
    constexpr float kWideScreenAspect = 0.6f;
    constexpr float kWideScreenGrowth = 1.1f;
    if (Globals.CameraWidth / Globals.CameraHeight > kWideScreenAspect) {
        // Has to happen before InitQuarn, which derives the cell layout from both values.
        DefaultBlockScale *= kWideScreenGrowth;
        DefaultDistance *= kWideScreenGrowth;
    }
    _inputDetector = &Self().Add<SwipeDetector>();

    if (IsSimulate) {
        Every(this, 1, [this] { ReadSwipe(); });
    } else {
        EveryFrame([this] { ReadSwipe(); });
    }
    EveryFrame([this] { ReadHammerTap(); });
    EveryFrame([this] {
        // Raised again on each frame while the board is started and stuck, so listeners must
        // expect repeats.
        if (IsStartQuarn && _BlockMatrix && _BlockMatrix->IsFullMatrix()) OnFullBlockMatrix.Invoke();
    });
}

void Game_QuarnManager::SetQuarnType(Game_QuarnTypeTag gameType) {
    constexpr int kSmallestSize = 4;
    // Index 2 gives 6 by 6. Cells and matrix keep their old size until InitQuarn runs, so that
    // call has to follow.
    if (gameType < Game_QuarnTypeTag::End) RowsQuarn = ColumnsQuarn = Index(gameType) + kSmallestSize;
}

void Game_QuarnManager::StopQuarn() {
    _resumeAfterStrike.Cancel();
    IsStartQuarn = false;
}

Block* Game_QuarnManager::CreateNewBlock(int value) {
    int row = 0;
    int column = 0;
    GetRandomEmptyRowColumn(row, column);
    return CreateNewBlock(value, row, column);
}

Block* Game_QuarnManager::CreateNewBlock(int value, int row, int column) {
    constexpr Vec3 kSeedScale{0.1f};
    if (row < 0 || column < 0) return nullptr;

    Object& cell = *_backgroundGo[row][column];
    Block& block = CreateBlock(cell.Position(), kSeedScale, cell);
    block.PopIn();
    block.SetBlock({.Number = value, .Row = row, .Column = column});
    // The cell must be empty, since a tile already there would be replaced without going back to
    // the pool. SetBlockOfNumber finds the tile through this entry, so it comes after.
    _BlockMatrix->At(row, column) = block;
    _BlockMatrix->SetBlockOfNumber(row, column);
    return &block;
}

Block& Game_QuarnManager::CreateBlock(Vec3 position, Vec3 scale, Object& parent) {
    return _BlockMatrix->CreateBlock(position, scale, parent);
}

void Game_QuarnManager::RemoveBlock(int row, int column) {
    // Deselect looks the tile up in the matrix, so it must run while the tile is still there.
    if (_hammerSelectBlock == std::pair(row, column)) Deselect();
    _BlockMatrix->RemoveBlock(row, column);
}

Block* Game_QuarnManager::FindBlock(int number) const {
    for (int row = 0; row < RowsQuarn; ++row) {
        for (int column = 0; column < ColumnsQuarn; ++column) {
            Block* block = GetBlock(row, column);
            if (block && block->BlockData.Number == number) return block;
        }
    }
    return nullptr;
}

Vec3 Game_QuarnManager::GetArrayCenter() const {
    return (GetBackgroundBlockPosition(0, 0) + GetBackgroundBlockPosition(RowsQuarn - 1, ColumnsQuarn - 1)) * 0.5f;
}

void Game_QuarnManager::SetInputLockExceptOneKey(InputDirection direction) {
    // The lock on all directions comes first, or it would close the open one again.
    SetInputLockAll(true);
    SetInputLock(direction, false);
}

}  // namespace qv
