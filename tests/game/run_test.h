#pragma once

#include "engine/scene/camera.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "support/game_test.h"

namespace qv {

// A game in progress, with short cuts to the situations that would take minutes of play.
class RunTest : public GameTest {
protected:
    using Rows = std::vector<std::vector<int>>;

    static constexpr std::string_view kStuckBoard = "board 2,4,2,4/4,2,4,2/2,4,256,4/4,2,-1,2";

    static GameManager& Manager() { return GameManager::GetInstance(); }
    static Game_QuarnManager& Board() { return *CurrentBoard(); }
    static EnemyManager& Formation() { return *CurrentField()->EnemyMgr; }
    static Player& Fighter() { return *CurrentFighter(); }

    // Field and board both run.
    static bool IsPlaying() {
        return CurrentBoard() && Board().IsStartQuarn && !Fighter().IsStop && !Formation().IsStop &&
               !Globals.IsNextStageStop;
    }

    static void DestroyFormation() {
        for (int pass = 0; pass < 2; ++pass) {  // the second takes what has split
            for (const auto& enemy : Formation().GetEnemies()) {
                if (enemy->IsActive() && !enemy->EnemyCharacteristic.IsSubEnemy) enemy->Damaged(1e9f);
            }
        }
    }

    void TapCell(int row, int column) {
        Game().Tap(Camera::Main().WorldToScreen(Board().GetBackgroundBlockPosition(row, column)));
    }
    // Counts into `stageStarts` until the scene changes.
    void CountStageStarts() {
        Manager().OnNextStage.AddListener(CurrentField(), [this](bool) { ++stageStarts; });
    }
    void WatchAdvert() {
        Game().Wait(10);
        TapWhenReady("AdClose");
    }

    int stageStarts = 0;
};

}  // namespace qv
