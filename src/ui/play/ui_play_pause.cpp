/*
 * Opens and closes the pause page from the button, the Back key and the system's own pause, all
 * behind the one test in CanPause. The page reports back through an event, on which the display
 * hides and the fever countdowns stop until it returns.
 */
#include "ui/play/ui_play.h"

#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "foundation/data/globals.h"
#include "foundation/media/audio_manager.h"
#include "game/flow/game_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/panels/ui_setting.h"
#include "ui/play/ui_slot_page.h"

namespace qv {

void Ui_Play::HideBehindOverlays() {
    SettingPage->OnActiveFalseUi.AddListener(this, [this](bool isActive) {
        SetActive(isActive);
        SetStopFeverTime(!isActive);
    });
}

bool Ui_Play::CanPause() const {
    const GameManager& game = GameManager::GetInstance();
    // SettingPage is tested first: the tutorial has none, and the callers use it without a further
    // check.
    return SettingPage && game.CurrentSceneTag() == GameSceneTag::Play && !game.IsGameOver && !Globals.IsChangeScene &&
           !ContinuePanel->IsActiveSelf() && !SlotPage->IsActiveSelf();
}

void Ui_Play::OpenPausePage() const {
    if (!CanPause()) return;
    PlayClickSound();
    SettingPage->ShowSettingPage();
}

void Ui_Play::StepBack() const {
    // CanPause comes first, so a key press is not taken here while pausing is barred.
    if (!CanPause() || !Input().TakeKeyDown(Key::Back)) return;
    if (!Globals.IsPauseGame) {
        SettingPage->ShowSettingPage();
    } else if (SettingPage->IsActivePeneltyPanel()) {
        SettingPage->SetActivePeneltyPenel(false);
    } else if (SettingPage->IsActiveOptionPanel()) {
        SettingPage->SetActiveOptionPenel(false);
    } else {
        SettingPage->CloseSettingPage();
    }
}

void Ui_Play::OnApplicationPause(bool isPaused) {
    // An advert may itself pause the application, and the page must not open because of that.
    if (isPaused && CanPause() && Globals.IsShowSettingPage && !AdsManager::GetInstance().IsShowAds) {
        SettingPage->ShowSettingPage();
    }
}

}  // namespace qv
