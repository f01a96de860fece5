/*
 * Runs the bonus: the UFO's crossing and the slot machine. _interlude remembers what the game was
 * waiting for, and FinishSlotMachine reads it to choose between starting the next stage, advancing
 * the current one and resuming play. _isSlotOpen keeps the machine from being opened twice.
 */
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "shooter/field/game_skarn_manager.h"
#include "ui/play/ui_bonus_stage.h"
#include "ui/play/ui_play.h"

namespace qv {

bool GameManager::IsUfoOpen() {
    return Display() && Display()->BonusPage->IsActiveSelf();
}

void GameManager::ShowUfo() {
    _interlude = Interlude::Bonus;
    Game_QuarnMgr->StopQuarn();
    Game_QuarnMgr->IsStopEraseSkill = true;
    Globals.IsShowUfo = false;
    if (Globals.GameQuarnType == Game_QuarnTypeTag::Game_6x6) CreateIronBlock(Vec3(0));
    // No UFO crosses on this board: its click event fires at once. _interlude is already Bonus, so
    // closing the slot machine starts the stage.
    if (Globals.GameQuarnType == Game_QuarnTypeTag::Game_5x5) return Display()->OnClickUfo.Invoke();

    EnableSkillButtons(false);
    Display()->ShowBonusPage(true);
    Display()->BonusPage->OnFinishUfoMove([this] {
        Display()->BonusPage->SetActive(false);
        StartStage(true);
    });
}

void GameManager::ShowUfoAfterStrike() {
    _interlude = Interlude::WaitingForHammer;
    _waitForStrike = Game_QuarnMgr->OnUsedHammerSkill.AddListener(Game_SkarnMgr, [this](std::pair<Vec3, bool>) {
        // The first strike, hit or miss, uses up the listener, so later strikes do not bring the
        // UFO again.
        _waitForStrike.Cancel();
        NextFrame(Game_SkarnMgr, [this] { ShowUfo(); });
    });
}

// This one crosses while play goes on.
void GameManager::ShowTimedUfo() {
    Display()->ShowBonusPage(false);
    Display()->BonusPage->OnFinishUfoMove([this] {
        Display()->BonusPage->SetActive(false);
        // While a stage change holds play, the buttons stay disabled.
        if (!Globals.IsNextStageStop) EnableSkillButtons(true);
    });
}

void GameManager::OpenSlotMachine() {
    if (IsGameOver || _isSlotOpen) return;
    _isSlotOpen = true;
    Game_SkarnMgr->IsPrepareStart = true;
    StopGame();
    Device().analytics.LogEvent("play_event_ufo", {{"ufo", "touch"}});
    HoldFeverClock(true);
    EnableSkillButtons(false);
    Display()->ShowSlotPage();
}

void GameManager::FinishSlotMachine() {
    // Cleared ahead of every branch, because OpenSlotMachine returns at once while it is set.
    _isSlotOpen = false;
    Game_SkarnMgr->IsPrepareStart = false;
    if (_interlude == Interlude::Bonus) return StartStage(true);
    // The machine may have to open again, which must wait until it has closed.
    if (_interlude == Interlude::WaitingForSlot) {
        NextFrame(Game_SkarnMgr, [this] { AdvanceStage(); });
        return;
    }

    Game_QuarnMgr->IsStartQuarn = true;
    // During a stage change only the board is released; the fever clock, the field and the buttons
    // stay held.
    if (Globals.IsNextStageStop) return;
    HoldFeverClock(false);
    Game_SkarnMgr->IsStart.Force(true);
    EnableSkillButtons(true);
}

}  // namespace qv
