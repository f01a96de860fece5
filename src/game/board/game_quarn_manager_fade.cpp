/*
 * Fades the board by repeating a small step on each frame for a given time. EveryFrameFor supplies
 * the repetition, DOColorBlock works on outlines and digits, and DOFadeBlock on the active sprites
 * below the board. The actions outlive the calls that start them, so they hold alpha and duration
 * by value.
 */
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "game/board/game_quarn_manager.h"
#include "shooter/effects/sprite_out_line.h"

namespace qv {
namespace {

constexpr float kCellAlpha = 0.29f;

// One frame's step of a fade: the share of the way that it covers is the fade's length in seconds.
void StepAlpha(Color& color, float alpha, float duration) {
    // With a duration of 0.5, a fade from 1 to 0 runs 0.5, 0.25, 0.125. From one second up, the
    // first step lands on the target.
    color.a = glm::mix(color.a, alpha, glm::clamp(duration, 0.0f, 1.0f));
}

}  // namespace

void Game_QuarnManager::EveryFrameFor(float duration, Action action) {
    const auto isRunning = [end = Time::Now() + duration] { return Time::Now() < end; };
    Frames().While(this, isRunning, std::move(action));
}

void Game_QuarnManager::DOColorBlock(float alpha, float duration) {
    if (!_BlockMatrix) return;
    EveryFrameFor(duration, [this, alpha, duration] {
        for (int row = 0; row < RowsQuarn; ++row) {
            for (int column = 0; column < ColumnsQuarn; ++column) {
                _backgroundGo[row][column]->Get<SpriteOutLine>()->OutLineColor.a = alpha;
                // Looked up anew on each frame, because a slide may have put another tile here
                // meanwhile.
                const Block* block = GetBlock(row, column);
                if (!block) continue;
                StepAlpha(block->OutLine->OutLineColor, alpha, duration);
                StepAlpha(block->BlockText->Tint, alpha, duration);
            }
        }
    });
}

void Game_QuarnManager::DOFadeBlock(float alpha, float duration) {
    const auto fade = [alpha, duration](SpriteRenderer& sprite) {
        if (alpha != 0)
            return StepAlpha(sprite.Tint, sprite.Self().Tag == kBlankBlockTag ? kCellAlpha : alpha, duration);
        // This branch runs on each frame, so the previous fade is ended before a new one starts on
        // the same sprite.
        KillTweens(sprite);
        TweenFade(sprite, 0, duration);
    };
    EveryFrameFor(duration, [this, fade] { Self().ForEachInChildren<SpriteRenderer>(Search::Active, fade); });
}

}  // namespace qv
