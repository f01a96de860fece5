/*
 * Starts and stops the two halves of a running game, the board behind Game_QuarnMgr and the
 * shooting field behind Game_SkarnMgr, together with the fever clock, skill buttons and backdrop
 * that go with them. SetActiveSubGame chooses between SuspendSubGame and ResumeSubGame and then
 * switches both objects. Resuming first consults the flags of the slot machine, the UFO, the
 * hammer and the stage change, so that the field does not start while one of its holds remains.
 */
#include "engine/scene/camera.h"
#include "foundation/core/utilities.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_skill_button.h"
#include "ui/ui_manager.h"

namespace qv {

Player& GameManager::Fighter() const {
    return *Game_SkarnMgr->PlayerAirplane;
}

EnemyManager& GameManager::Formation() const {
    return *Game_SkarnMgr->EnemyMgr;
}

Ui_Play* GameManager::Display() {
    return UiMgr().PlayUi.Get();
}

void GameManager::HoldFeverClock(bool isHeld) {
    if (Display()) Display()->SetStopFeverTime(isHeld);
}

// A request to enable is refused during game over or an open slot machine, so callers may pass
// true without checking either.
void GameManager::EnableSkillButtons(bool isEnabled) {
    if (Display()) Display()->SkillUi->SetInteractive(isEnabled && !IsGameOver && !_isSlotOpen);
}

void GameManager::SetActiveSubGame(bool isActive) {
    _effectMgr->SetActiveEffect(isActive);
    if (isActive) {
        ResumeSubGame();
    } else {
        SuspendSubGame();
    }
    Game_QuarnMgr->SetActive(isActive);
    Game_SkarnMgr->SetActive(isActive);
}

void GameManager::ResumeSubGame() {
    if (Formation().ReverseTimer.IsUpdate) Camera::Main().BackgroundColor = Rgb(53, 53, 53);
    // The field has more reasons to wait than the board: with the hammer out and neither slot
    // machine nor UFO open, the board starts again while the field stays stopped.
    const bool isFieldHeld = Game_QuarnMgr->IsOnEraseSkill || Globals.IsNextStageStop || _isSlotOpen;
    if (!isFieldHeld) Game_SkarnMgr->IsStart.Force(true);
    if (!_isSlotOpen && !IsUfoOpen()) {
        Game_QuarnMgr->IsStartQuarn = true;
        HoldFeverClock(false);
        EnableSkillButtons(true);
    }
    SetFeverBackdrop(Fighter().IsFever);
}

void GameManager::SuspendSubGame() {
    Camera::Main().BackgroundColor = kBlack;
    Game_SkarnMgr->Stop();
    HoldFeverClock(true);
    EnableSkillButtons(false);
    SetFeverBackdrop(false);
}

void GameManager::StopGame() {
    Game_QuarnMgr->StopQuarn();
    Game_SkarnMgr->Stop();
}

void GameManager::DOFadeSubGame(float alpha, float duration) {
    Game_QuarnMgr->DOColorBlock(alpha, duration);
    Game_QuarnMgr->DOFadeBlock(alpha, duration);
    Utilities::DOFadeObjectInChildren(Game_SkarnMgr->Self(), alpha, duration);
}

}  // namespace qv
