/*
 * Takes a lost run from its end to a possible continue. OnBoardStuck stops the board and dooms the
 * fighter, while Continue halts both halves and offers the panel. The advert's reward and its
 * closing are recorded as two flags, and ContinueReward runs once both are set while IsGameOver
 * still holds. It then repairs the board and the fighter and hands over to a stage start or a UFO.
 */
#include "engine/reactive/timers.h"
#include "engine/widgets/button.h"
#include "foundation/data/text_manager.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/board_effects.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "services/ads/ads_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "ui/panels/ui_popup.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_warning.h"

namespace qv {
namespace {

// Where the continue left no move, the smallest tile gives way; one empty cell is a move.
void GiveTheBoardAMove(Game_QuarnManager& board) {
    if (!board.GetBlockArray()->IsFullMatrix()) return;
    // Tile values double, so trying them in rising order finds the smallest: on a full board of
    // 256s and 512s, a 256 goes.
    for (int number = kSmallestBlockNumber; number <= Globals.MaxQuarnNumber; number *= 2) {
        if (const Block* smallest = board.FindBlock(number)) {
            return board.RemoveBlock(smallest->BlockData.Row, smallest->BlockData.Column);
        }
    }
}

}  // namespace

void GameManager::OnBoardStuck() {
    constexpr float kSecondsToDeath = 1;
    Game_QuarnMgr->StopQuarn();
    // The exchange sets the flag and returns its old value, so a repeated report starts neither a
    // second notice nor a second countdown.
    if (std::exchange(IsGameOver, true)) return;

    ShowStuckNotice(*Game_QuarnMgr, [this] { return IsGameOver; });
    // The timer belongs to the field, since this manager outlives the game.
    After(Game_SkarnMgr, kSecondsToDeath, [this] {
        Fighter().IsLife = false;
        Formation().IsStop = true;
    });
}

void GameManager::Continue() {
    constexpr float kSecondsToBanner = 1;
    constexpr float kSecondsToOffer = 2;
    Game_SkarnMgr->IsStart = false;
    Game_QuarnMgr->StopQuarn();
    IsGameOver = true;
    if (!Display()) return;

    GiveHammerBack();
    Display()->WarningPage->CloseTapTap();
    EnableSkillButtons(false);
    // A simulated game has nobody to answer the panel, so it continues by itself after a second.
    if (Game_QuarnMgr->IsSimulate) {
        After(Game_SkarnMgr, kSecondsToBanner, [this] {
            Display()->ContinuePanel->SetActive(false);
            Display()->OnContinueGame.Invoke();
        });
        return;
    }
    Display()->FadeGameOver(kSecondsToBanner, true);
    Display()->FadeGameOver(kSecondsToOffer, false);
    Display()->ShowContinuePanel(kSecondsToOffer);
}

// Where no advert will be shown there is no closing to wait for.
void GameManager::AskForContinueAdvert() {
    AdsManager& ads = AdsManager::GetInstance();
    _isGetContinueReward = false;
    // Both flags must be set before the advert is requested, or a callback arriving during the
    // call would be overwritten.
    _isCloseContinueAds = Globals.IsRemoveAds || !ads.RewardVideoAd;
    ads.ShowRewardVideoAds(AdsTag::Continue);
}

void GameManager::AddContinueAdvertEvent() {
    const auto listen = [this](AdsManager::Events& events, Action action) {
        // Wiring is repeated for every game, so the previous listener is removed first to keep one
        // answer per event.
        events[Index(AdsTag::Continue)].RemoveAllListeners();
        events[Index(AdsTag::Continue)].AddListener(Game_SkarnMgr, std::move(action));
    };
    // The reward and the closing may come in either order; whichever comes second grants the
    // continue. ContinueReward clears IsGameOver, so a further event cannot grant it again.
    const auto record = [this](bool& flag) {
        flag = true;
        if (_isGetContinueReward && _isCloseContinueAds && IsGameOver) ContinueReward();
    };

    AdsManager& ads = AdsManager::GetInstance();
    listen(ads.OnGetRewardVideo, [this, record] { record(_isGetContinueReward); });
    listen(ads.OnCloseAds, [this, record] {
        Display()->ContinueYesBtn->SetInteractable(true);
        record(_isCloseContinueAds);
    });
    listen(ads.OnFailedAds, [this] {
        constexpr float kPopupSeconds = 1;
        Display()->ContinueAdsFailedPopup->SetText(Localized(0, "ads"));
        Display()->ContinueAdsFailedPopup->ShowPopup(kPopupSeconds);
    });
}

void GameManager::ContinueReward() {
    constexpr int kLargestClearedBlock = 128;
    constexpr int kContinueFever = -1;
    // While this is set, a timed UFO or a slot machine that finishes leaves the skill buttons
    // disabled.
    Globals.IsNextStageStop = true;
    IsGameOver = _isGetContinueReward = _isCloseContinueAds = false;

    Game_QuarnMgr->GetBlockArray()->ClearMatrix(kLargestClearedBlock);
    Game_QuarnMgr->CreateStartingBlocks();
    // This comes after the starting blocks, which may fill the cells that were just cleared.
    GiveTheBoardAMove(*Game_QuarnMgr);
    Game_SkarnMgr->ResetPlayer();
    Fighter().IsStop = true;

    Display()->ResetFever();
    Fighter().IsFever.Force(true);
    Display()->SetComboFeverText(kContinueFever, Globals.FeverTime);
    // The new fever is granted at once, but its clock is held so that it does not run down before
    // play resumes.
    HoldFeverClock(true);
    Display()->ContinuePanel->SetActive(false);
    Device().analytics.LogEvent("ad_reward", {{"reward", "continue"}});

    // A stage's UFO that is still crossing starts the stage itself.
    if (IsUfoOpen() && _interlude == Interlude::Bonus) return;
    // A UFO that is due goes first, and the stage starts when its bonus ends.
    if (!IsUfoOpen() && Globals.IsShowUfo) return ShowUfo();
    // No new enemies are asked for here, unlike the starts that follow a UFO, which pass true.
    StartStage(false);
}

}  // namespace qv
