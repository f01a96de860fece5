#pragma once

#include <array>
#include <string_view>

#include "engine/reactive/routine.h"
#include "foundation/core/events.h"
#include "game/board/block_array.h"
#include "game/board/input_detector.h"

namespace qv {

class BoxCollider;

constexpr std::string_view kBoardTag = "Board";
constexpr std::string_view kBlockTag = "Block";
constexpr std::string_view kBlankBlockTag = "BlankBlock";

// The merge board: lays out its cells, turns swipes into slides, runs the hammer, and reports what happened.
class Game_QuarnManager : public Component {
public:
    // Given by the template
    Template BlankGO;
    Ref<BoxCollider> BoardCollider;
    Ref<SpriteRenderer> BoardFrame;
    float FrameMargin = 0;         // from the outer cells to the edge of the frame
    bool IsSimulate = false;       // debug: a random swipe every second
    bool IsLoadDebugFile = false;  // debug: the tiles come from a text asset, and every swipe is logged

    bool IsTutorial = false;
    bool IsOnEraseSkill = false;  // the hammer waits for its tile
    bool IsStartQuarn = false;    // swipes are taken, and a stuck board is reported
    bool IsStopEraseSkill = false;
    std::array<bool, kCountOf<InputDirection>> LockInputDirection{};
    Vec3 StartPos{0};
    Vec3 DefaultBlockScale{0.64f, 0.64f, 1};
    Vec3 DefaultDistance{0.9f, 0.9f, 1};
    Vec2 BlockSize{0};
    int RowsQuarn = 4;
    int ColumnsQuarn = 4;
    int EraseSkillPercent = 0;

    // A swipe that changes the board raises OnSlideBlock, then one of the next two. The list is valid during the call.
    Event_Default OnSlideBlock;
    Event_BlockList OnDuplicateBlock;
    Event_Default OnNotExistDuplicateBlock;
    Event_Default OnFullBlockMatrix;
    Event_Default OnClickUfoBlock;
    // Where the hammer struck, and whether the tile broke.
    Event_Vector3KeyBoolValue OnUsedHammerSkill;

    void SetQuarnType(Game_QuarnTypeTag gameType);
    void InitQuarn();
    // Stops taking swipes, also when a hammer strike was about to let them resume.
    void StopQuarn();

    // Null when the board is full.
    Block* CreateNewBlock(int value);
    Block* CreateNewBlock(int value, int row, int column);
    void CreateStartingBlocks();
    Block& CreateBlock(Vec3 position, Vec3 scale, Object& parent);
    void RemoveBlock(int row, int column);

    Block* GetBlock(int row, int column) const { return _BlockMatrix->At(row, column).Get(); }
    // Null until the board is built.
    BlockArray* GetBlockArray() const { return _BlockMatrix.Get(); }
    void GetRandomEmptyRowColumn(int& row, int& column) { _BlockMatrix->GetRandomEnmptyRowColumn(row, column); }
    Block* FindBlock(int number) const;
    Vec3 GetBackgroundBlockPosition(int row, int column) const { return _backgroundGo[row][column]->Position(); }
    Vec3 GetBlockScale() const { return _backgroundGo[0][0]->LocalScale(); }
    Vec3 GetArrayCenter() const;

    void SetInputLock(InputDirection direction, bool isLock) { LockInputDirection[Index(direction)] = isLock; }
    void SetInputLockExceptOneKey(InputDirection direction);
    void SetInputLockAll(bool isLock) { LockInputDirection.fill(isLock); }

    void SetEraseSkill(int percent);
    // Leaves hammer mode without a strike.
    void CancelEraseSkill();

    void DOColorBlock(float alpha, float duration);
    void DOFadeBlock(float alpha, float duration);
    Routine AnimateBlocks(BlockMovements movements);

private:
    static constexpr std::pair kNoCell{-1, -1};
    static constexpr int _BlockZ = 1;

    void OnCreate() override;
    void LayOutCells();
    void FitFrame();
    void FitTouchArea();
    void LoadDebugBlocks();

    void ReadSwipe();
    BlockMovements Slide(InputDirection direction);
    void AnimateMovement(const BlockMovementDetails& movement);
    void AnimateMerge(const BlockMovementDetails& merge, Vec3 target);

    void ReadHammerTap();
    void Strike(Block& block);
    void Deselect();

    void EveryFrameFor(float duration, Action action);

    std::vector<std::vector<Ref<Object>>> _backgroundGo;
    std::vector<Ref<Block>> _duplicatedNum;
    Ref<BlockArray> _BlockMatrix;
    IInputDetector* _inputDetector = nullptr;
    std::pair<int, int> _hammerSelectBlock = kNoCell;
    Subscription _resumeAfterStrike;
};

}  // namespace qv
