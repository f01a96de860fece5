/*
 * Grants skill charges, puts them on buttons and runs the hammer. A charge enters through
 * OfferSkill, whose event reaches GrantSkill by way of the listener from AddUiEvent, so that
 * listener must be registered first. RaiseHammer halts the field, the fever clock and the buttons
 * until the board reports the strike, and FinishHammer sets them going again. GiveHammerBack is
 * the other way out and returns the charge.
 */
#include "engine/reactive/timers.h"
#include "engine/widgets/button.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "foundation/media/vibrator.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/board_effects.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "shooter/skills/skill_btn.h"
#include "shooter/skills/skill_manager.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_skill_button.h"
#include "ui/play/ui_slot_page.h"

namespace qv {

// Every charge goes the slot machine's way, wherever it comes from.
void GameManager::OfferSkill(SkillType skill) {
    Display()->SlotPage->OnSelectSkill.Invoke(skill);
}

void GameManager::OfferRandomSkill() {
    OfferSkill(static_cast<SkillType>(Random().Int(0, kCountOf<SkillType>)));
}

void GameManager::GrantSkill(SkillType skill) {
    Device().analytics.LogEvent("play_event_skill", {{"skill", "get"}});
    SkillBtn& record = Display()->SkillUi->AddSkillBtn(skill);
    // The first charge of a skill brings the click listener. With a second charge SkillNum is 2
    // and the listener is already there; another would use the skill twice on one click.
    if (record.SkillNum > 1) return;

    record.SkillButton->OnClick.AddListener({Game_SkarnMgr, record}, [this, skill, &record] {
        if (Globals.IsChangeScene) return;
        Device().analytics.LogEvent("play_event_skill", {{"skill", "use"}});
        Game_SkarnMgr->SkillMgr->OnUsedSkill.Invoke(skill);
        Display()->SkillUi->RemoveSkillBtn(record);
    });
}

void GameManager::ApplyFighterLevel() {
    const int level = UserData.CurrentPlayerLevel();
    Fighter().SetPlayerData(UserData.PlayerType, level);
    const int slots = TextManager::GetInstance().GetPlayerSkillSlotNum(Index(UserData.PlayerType), level);
    Ui_SkillButton& row = *Display()->SkillUi;
    // Slots are only added: a row of 2 grows by two when the level allows 4, and a row that is
    // already longer stays as it is.
    for (int count = row.GetCountSkillSlot(); count < slots; ++count) row.AddSkillSlot();
}

void GameManager::AddSkillEvent(Player& fighter) {
    Game_SkarnMgr->SkillMgr->OnSkill[Index(SkillType::BlockDestroy)].AddListener(fighter, [this] { RaiseHammer(); });
    Game_QuarnMgr->OnUsedHammerSkill.AddListener(
        fighter, [this](std::pair<Vec3, bool> strike) { FinishHammer(strike.first, strike.second); });
}

void GameManager::RaiseHammer() {
    Game_QuarnMgr->SetEraseSkill(ResourceManager::GetInstance().GetSkillValue(SkillType::BlockDestroy).key);
    Game_SkarnMgr->Stop();
    HoldFeverClock(true);
    EnableSkillButtons(false);
    if (Display()) Display()->ShowSelectBlockText();
}

void GameManager::FinishHammer(Vec3 position, bool isSuccess) {
    constexpr float kRestartDelay = 0.1f;
    EnableSkillButtons(true);
    if (Display()) Display()->CloseSelectBlockText();
    ShowHammerStrike(position, isSuccess);
    // A strike can take the last tile, which would leave nothing to slide.
    if (Game_QuarnMgr->GetBlockArray()->IsEmptyMatrix()) Game_QuarnMgr->CreateStartingBlocks();

    After(Game_SkarnMgr, kRestartDelay, [this] {
        // Tested when the delay ends, not when it starts, since a slot machine or a bonus may have
        // begun meanwhile and must keep the field stopped.
        if (!_isSlotOpen && _interlude == Interlude::None) Game_SkarnMgr->IsStart.Force(true);
    });
    HoldFeverClock(false);
    Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
}

// A bonus that was waiting for the strike is owed to the continue instead.
void GameManager::GiveHammerBack() {
    if (!Game_QuarnMgr->IsOnEraseSkill) return;
    Display()->CloseSelectBlockText();
    Game_QuarnMgr->CancelEraseSkill();
    // The click that raised the hammer has already removed the charge from its button, so it is
    // granted anew.
    OfferSkill(SkillType::BlockDestroy);
    _waitForStrike.Cancel();
    if (_interlude == Interlude::WaitingForHammer) Globals.IsShowUfo = true;
}

}  // namespace qv
