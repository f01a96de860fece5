/*
 * Builds the board from its size: cells first, then the matrix and its tiles, then the frame and
 * the touch area. InitQuarn can run again, and then clears the old board before laying out the new
 * one. The order matters because tiles are parented to cells, and both the frame and the touch
 * area use the cell size measured in between.
 */
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/core/strings.h"
#include "foundation/core/utilities.h"
#include "foundation/data/globals.h"
#include "foundation/media/resource_manager.h"
#include "game/board/game_quarn_manager.h"

namespace qv {
namespace {

// The default scale and distance are those of a board of this many cells a side. Others fill the same square.
constexpr float kReferenceSize = 4;

// In world units.
float TopOfSkillStrip() {
    constexpr float kCanvasHeight = 1280;
    constexpr float kStripMargin = 35;
    Object& sample = ResourceManager::GetInstance().SkillBtnPrefab.Instantiate();
    const float stripHeight = sample.Size().y + kStripMargin;
    sample.Destroy();
    // A button 221 high makes a strip of 256, and 1280 / 1024 - 1 is 0.25. With a camera height of
    // 10 the strip then ends at 2.5 - 5 = -2.5.
    return Globals.CameraHeight * (kCanvasHeight / (kCanvasHeight - stripHeight) - 1) - Globals.CameraHeight * 0.5f;
}

}  // namespace

void Game_QuarnManager::InitQuarn() {
    if (_BlockMatrix) {
        Deselect();
        // Tiles are children of the cells that LayOutCells destroys, so they are moved out first.
        // Iron goes too, as -1 lies under the limit.
        _BlockMatrix->ClearMatrix(Globals.MaxQuarnNumber);
        _BlockMatrix->Remove();
    }
    LayOutCells();

    _BlockMatrix = Self().Add<BlockArray>();
    _BlockMatrix->InitBlockArray(RowsQuarn, ColumnsQuarn);
    // Needed before the first tile, whose look is read from these tables.
    _BlockMatrix->SetBasicColor();
    if (IsLoadDebugFile) {
        LoadDebugBlocks();
    } else if (!IsTutorial) {
        CreateStartingBlocks();
    }

    BlockSize = _backgroundGo[0][0]->Get<SpriteRenderer>()->Bounds().Size();
    FitFrame();
    FitTouchArea();
}

void Game_QuarnManager::CreateStartingBlocks() {
    CreateNewBlock(kSmallestBlockNumber);
    CreateNewBlock(kSmallestBlockNumber);
}

void Game_QuarnManager::LayOutCells() {
    for (const auto& row : _backgroundGo) {
        for (const Ref<Object>& cell : row) cell->Destroy();
    }
    _backgroundGo.assign(RowsQuarn, {});

    constexpr float kDropPerCameraHeight = 1.0f / 60;
    // With 5 columns the pitch is 0.9 * 4 / 5 = 0.72, and the first cell stands at x = -1.44. The
    // start and the scale use the row count, so the layout relies on a square board.
    const Vec3 pitch = DefaultDistance * kReferenceSize / static_cast<float>(ColumnsQuarn);
    StartPos = {-pitch.x * 0.5f * (RowsQuarn - 1), -Globals.CameraHeight * kDropPerCameraHeight, 0};
    for (int row = 0; row < RowsQuarn; ++row) {
        for (int column = 0; column < ColumnsQuarn; ++column) {
            Object& cell = BlankGO.Instantiate(&Self());
            cell.SetPosition(Position() + Vec3(StartPos.x + pitch.x * column, StartPos.y - pitch.y * row, _BlockZ));
            cell.SetLocalScale(DefaultBlockScale * kReferenceSize / static_cast<float>(RowsQuarn));
            _backgroundGo[row].emplace_back(cell);
        }
    }
}

void Game_QuarnManager::FitFrame() {
    const Vec2 span = GetBackgroundBlockPosition(0, 0) - GetArrayCenter();
    // The span runs from the center to the middle of a corner cell, so one more cell size covers
    // the two outer halves. With a span of 1.35, a margin of 0.1 and cells of 0.8, the side is
    // 3.7.
    BoardFrame->Size = (glm::abs(span) + FrameMargin) * 2.0f + BlockSize;
    BoardFrame->SetPosition(GetArrayCenter());
    BoardFrame->SetActive(true);
}

// The area reaches from the skill buttons up to the fighter, and well past the board's sides.
void Game_QuarnManager::FitTouchArea() {
    constexpr float kTop = 0.8f;
    constexpr float kSpareCells = 0.25f;
    constexpr float kWidening = 1.7f;
    const float bottom = TopOfSkillStrip();
    // Four cells of 0.8 give a width of 0.8 * 4.25 * 1.7 = 5.78.
    BoardCollider->Size = {BlockSize.x * (RowsQuarn + kSpareCells) * kWidening, glm::abs(kTop - bottom)};
    BoardCollider->SetPosition({0, (bottom + kTop) / 2, 0});
}

// The text's first line is the bottom row.
void Game_QuarnManager::LoadDebugBlocks() {
    const auto lines = Utilities::GetMatrixFromResourcesData(RowsQuarn, ColumnsQuarn);
    for (int row = 0; row < RowsQuarn; ++row) {
        for (int column = 0; column < ColumnsQuarn; ++column) {
            if (const auto value = ParseInt(lines[RowsQuarn - 1 - row][column])) CreateNewBlock(*value, row, column);
        }
    }
}

}  // namespace qv
