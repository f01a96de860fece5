/*
 * Runs the hammer, which takes two taps: the first selects a tile and the second, on the same
 * tile, strikes it. SetEraseSkill stops the swipes and opens the mode, and ReadHammerTap then
 * handles the taps. Strike closes the mode and lets swipes resume after a short delay, whether or
 * not the tile broke.
 */
#include "engine/core/input.h"
#include "engine/physics/queries.h"
#include "engine/reactive/timers.h"
#include "engine/scene/camera.h"
#include "foundation/data/globals.h"
#include "foundation/media/audio_manager.h"
#include "game/board/game_quarn_manager.h"

namespace qv {

void Game_QuarnManager::SetEraseSkill(int percent) {
    EraseSkillPercent = percent;
    IsOnEraseSkill = true;
    StopQuarn();
}

void Game_QuarnManager::CancelEraseSkill() {
    // IsStartQuarn stays false here. Strike sets it by timer, and any other caller has to see to
    // it.
    IsOnEraseSkill = false;
    Deselect();
}

void Game_QuarnManager::ReadHammerTap() {
    if (!_BlockMatrix || !IsOnEraseSkill || Globals.IsPauseGame || IsStopEraseSkill) return;
    if (!Input().IsPointerDown()) return;
    const BoxCollider* hit = ColliderAt(Camera::Main().ScreenToWorld(Input().PointerPosition()), kBlockTag);
    if (!hit) return;

    Block& block = *hit->Self().Get<Block>();
    const std::pair cell{block.BlockData.Row, block.BlockData.Column};
    // An absorbed tile is still in sight for a moment after it has left the matrix.
    if (GetBlock(cell.first, cell.second) != &block) return;
    if (cell == _hammerSelectBlock) return Strike(block);

    Deselect();
    _hammerSelectBlock = cell;
    block.SetSelected(true);
}

void Game_QuarnManager::Strike(Block& block) {
    constexpr float kResumeDelay = 0.2f;
    // At 0 percent no roll from 0 upwards can succeed.
    const bool isSuccess = Random().Int(0, 100) < EraseSkillPercent;
    // Read before the removal, which takes the tile off its cell.
    const Vec3 position = block.Position();
    CancelEraseSkill();
    if (isSuccess) RemoveBlock(block.BlockData.Row, block.BlockData.Column);

    // Armed before the event, so that a listener can keep the board stopped.
    _resumeAfterStrike = After(this, kResumeDelay, [this] { IsStartQuarn = true; });
    OnUsedHammerSkill.Invoke({position, isSuccess});
    AudioManager::GetInstance().Play(AudioSourceType::AUDIOSRC_EFFECT6, AudioType::AUDIO_SKILL_HAMMER);
}

void Game_QuarnManager::Deselect() {
    const auto [row, column] = std::exchange(_hammerSelectBlock, kNoCell);
    // Leaving here with no selection also keeps GetBlock from being reached before a matrix
    // exists.
    if (row < 0) return;
    if (Block* block = GetBlock(row, column)) block->SetSelected(false);
}

}  // namespace qv
