/*
 * Takes a swipe from the pointer to the finished picture. ReadSwipe asks the detector for a
 * direction, Slide changes the matrix, and AnimateBlocks plays the resulting steps and reports
 * whether anything merged. The matrix is thus ahead of the screen: when OnSlideBlock is raised,
 * tiles are in their new cells, but their Row and Column still hold the old ones until
 * AnimateMovement updates them.
 */
#include "engine/core/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/camera.h"
#include "foundation/core/utilities.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"

namespace qv {
namespace {

bool IsPointerOverBoard() {
    return ColliderAt(Camera::Main().ScreenToWorld(Input().PointerPosition()), kBoardTag);
}

void LogTiles(const Game_QuarnManager& board) {
    const auto numberAt = [&board](int row, int column) {
        const Block* block = board.GetBlock(row, column);
        return block ? std::optional(block->BlockData.Number) : std::nullopt;
    };
    Utilities::ShowMatrixOnConsole(numberAt, board.RowsQuarn, board.ColumnsQuarn);
}

}  // namespace

void Game_QuarnManager::ReadSwipe() {
    if (!_BlockMatrix || !IsStartQuarn || IsOnEraseSkill) return;
    if (Globals.IsPauseGame || GameManager::GetInstance().IsGameOver) return;

    _inputDetector->SetInputDown(Input().IsPointerDown() && IsPointerOverBoard());
    auto direction = _inputDetector->DetectInputDirection();
    // Replaces whatever the detector found, so a simulated board ignores the pointer's direction.
    if (IsSimulate) direction = static_cast<InputDirection>(Random().Int(0, kCountOf<InputDirection>));
    if (!direction) return;

    if (BlockMovements movements = Slide(*direction); !movements.empty()) {
        OnSlideBlock.Invoke();
        StartRoutine(this, AnimateBlocks(std::move(movements)));
    }
    if (IsLoadDebugFile) LogTiles(*this);
}

BlockMovements Game_QuarnManager::Slide(InputDirection direction) {
    // A locked direction looks like a swipe that moved nothing, so no event is raised for it.
    if (LockInputDirection[Index(direction)]) return {};
    switch (direction) {
        case InputDirection::Left: return _BlockMatrix->MoveHorizontal(HorizontalMovement::Left);
        case InputDirection::Right: return _BlockMatrix->MoveHorizontal(HorizontalMovement::Right);
        case InputDirection::Top: return _BlockMatrix->MoveVertical(VerticalMovement::Top);
        default: return _BlockMatrix->MoveVertical(VerticalMovement::Bottom);
    }
}

// Takes the list by value, since a coroutine may outlive the caller's variables. The steps and the
// event come before its only wait.
Routine Game_QuarnManager::AnimateBlocks(BlockMovements movements) {
    for (const BlockMovementDetails& movement : movements) AnimateMovement(movement);
    if (_duplicatedNum.empty()) {
        OnNotExistDuplicateBlock.Invoke();
    } else {
        OnDuplicateBlock.Invoke(_duplicatedNum);
    }
    _duplicatedNum.clear();
    co_await Wait{};
}

void Game_QuarnManager::AnimateMovement(const BlockMovementDetails& movement) {
    Object& cell = *_backgroundGo[movement.NewRow][movement.NewColumn];
    const Vec3 target{Vec2(cell.Position()), _BlockZ - 1};
    movement.GOToAnimatePosition->GlideTo(target);
    if (movement.GOToAnimateScale) AnimateMerge(movement, target);

    // Looked up after AnimateMerge, which has put the sum into this cell, so the new tile gets the
    // row and column and not the hidden survivor.
    Block& block = *GetBlock(movement.NewRow, movement.NewColumn);
    block.Self().SetParent(cell);
    block.BlockData.Row = movement.NewRow;
    block.BlockData.Column = movement.NewColumn;
}

// A fresh tile shows the sum at once, while the absorbed one slides in under it.
void Game_QuarnManager::AnimateMerge(const BlockMovementDetails& merge, Vec3 target) {
    Block& survivor = *merge.GOToAnimatePosition;
    survivor.SetActive(false);

    Block& sum = CreateBlock(target, Vec3(1), *_backgroundGo[merge.NewRow][merge.NewColumn]);
    // The slide has already doubled the survivor's number, so two 2s arrive here as a 4.
    sum.SetBlock(survivor.BlockData);
    _duplicatedNum.emplace_back(sum);
    _BlockMatrix->At(merge.NewRow, merge.NewColumn) = sum;
    _BlockMatrix->SetBlockOfNumber(merge.NewRow, merge.NewColumn);

    // The absorbed tile glides one unit of depth away from the sum. Both old tiles return to the
    // pool only when it arrives, and the step is captured by value because the list may be gone by
    // then.
    merge.GOToAnimateScale->GlideTo({Vec2(target), _BlockZ}).OnComplete(_BlockMatrix, [this, merge] {
        _BlockMatrix->RemoveBlock(merge);
    });
}

}  // namespace qv
