/*
 * Carries a run from stage to stage. StartStage arms the stage timer, whose completion calls
 * BuildStage, and after a delay ReleaseStage lets the field go. When the formation is finished,
 * ClearStage raises the stage number and AdvanceStage either offers a bonus or calls StartStage
 * again, which turns to Ending past the last stage. Globals.IsNextStageStop stays set from the
 * clearing to the release and keeps ResumeSubGame from starting the field in between.
 */
#include <algorithm>

#include "engine/reactive/timers.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/fade.h"
#include "game/flow/game_manager.h"
#include "services/games/achievement_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"

namespace qv {
namespace {

bool IsPastLastStage() {
    return Globals.StageNumber > Globals.LastStageOf(Globals.GameQuarnType);
}

float FormationStepSeconds() {
    constexpr int kLastGentleStage = 10;
    const bool isGentle =
        Globals.GameQuarnType == Game_QuarnTypeTag::Game_5x5 && Globals.StageNumber <= kLastGentleStage;
    return isGentle ? 0.8f : 0.5f;
}

}  // namespace

void GameManager::StartStage(bool isCreateEnemy) {
    _interlude = Interlude::None;
    CustomTimer& timer = Game_SkarnMgr->StageTimer;
    timer.IsUpdate = true;
    Game_QuarnMgr->IsStartQuarn = true;
    Formation().MoveIntervalTime = Formation().DefaultMoveIntervalTime = FormationStepSeconds();
    AchievementManager::GetInstance().StageAchievementComplete();
    ResourceManager::GetInstance().SaveUserData();
    if (IsPastLastStage()) return Ending();

    // The same timer serves stage after stage, so without this removal the third one would be
    // built three times.
    timer.OnComplete.RemoveAllListeners();
    timer.OnComplete.AddListener(Game_SkarnMgr, [this, isCreateEnemy] { BuildStage(isCreateEnemy); });
    OnNextStage.Invoke(isCreateEnemy);
    PlayStageSound();
}

void GameManager::BuildStage(bool isCreateEnemy) {
    Fighter().ResetPlayer();
    const bool isEmpty = Formation().IsFinishStage();
    Formation().EnemyCreateIdx = 0;
    Globals.IsNextStageStop = true;
    // With isCreateEnemy false, surviving enemies stay and the map is read only if none are left.
    if (isEmpty || isCreateEnemy) StageSetup(Globals.StageNumber);
    _stageRelease = After(Game_SkarnMgr, Globals.NextStageDelay, [this] { ReleaseStage(); });
}

void GameManager::ReleaseStage() {
    Game_QuarnMgr->IsStopEraseSkill = false;
    // With the hammer out the field stays stopped here, and FinishHammer starts it later.
    if (!Game_SkarnMgr->IsPrepareStart && !Game_QuarnMgr->IsOnEraseSkill) {
        Game_SkarnMgr->IsStart.Force(true);
        HoldFeverClock(false);
    }
    Globals.IsNextStageStop = false;
    EnableSkillButtons(true);
}

void GameManager::CheckFinishStage() {
    Formation().OnFinishStage.AddListener(Game_SkarnMgr, [this] { ClearStage(); });
}

void GameManager::ClearStage() {
    // A formation finished within NextStageDelay would otherwise have its pending release restart
    // the field during the change of stage.
    _stageRelease.Cancel();
    HoldFeverClock(true);
    Game_SkarnMgr->IsStart = false;
    Game_SkarnMgr->Stop();
    Globals.IsNextStageStop = true;

    int& furthest = UserData.ClearStage[Index(Globals.GameQuarnType)];
    // The stage number is raised first, so clearing stage 4 records 5, the next stage to play.
    furthest = std::max(furthest, ++Globals.StageNumber);

    // A stuck board has lost the run a second before the fighter dies of it. Past the last stage no bonus is owed.
    if (!Fighter().IsLife || IsGameOver) {
        if (IsBonusDue() && !IsPastLastStage()) Globals.IsShowUfo = true;
    } else if (_isSlotOpen) {
        _interlude = Interlude::WaitingForSlot;
    } else {
        AdvanceStage();
    }
}

bool GameManager::IsBonusDue() {
    // Judges the stage just cleared, hence the minus one, and expects ClearStage to have raised
    // the number already. With a bonus every 5 stages, clearing 5 gives (6 - 1) % 5 = 0.
    return (Globals.StageNumber - 1) % Globals.GetSkillEveryStage == 0;
}

void GameManager::AdvanceStage() {
    if (!IsBonusDue() || IsPastLastStage()) return StartStage(true);

    Game_QuarnMgr->StopQuarn();
    if (Game_QuarnMgr->IsSimulate) {
        OfferRandomSkill();
        StartStage(true);
    } else if (Game_QuarnMgr->IsOnEraseSkill) {
        ShowUfoAfterStrike();
    } else {
        ShowUfo();
    }
}

void GameManager::Ending() {
    constexpr float kLingerSeconds = 1;
    Game_SkarnMgr->StageTimer.IsUpdate = false;
    // Set ahead of the delay: from here on a slide adds no new tile and a click on a skill button
    // does nothing.
    Globals.IsChangeScene = true;
    Globals.SaveHighScore();
    Globals.MoveNowMoneyOfUserMoney();
    After(Game_SkarnMgr, kLingerSeconds, [this] {
        // The last kill is scored only after it has ended the stage, and the board is still live.
        Game_QuarnMgr->StopQuarn();
        Globals.SaveHighScore();
        DOFadeSubGame(0, kFadeSeconds);
        ChangeSceneNormal(GameSceneTag::LeaderBoard);
    });
}

}  // namespace qv
