/*
 * Stops the game behind the pause page and lets it run again, and connects the page's buttons.
 * Pausing has three parts that move together: the audio, the time scale and Globals.IsPauseGame,
 * which is released a little later than the others. Exit only opens the question panel; its OK
 * button starts Quit, and the ads manager's ExitGame event then leads to LeaveRun.
 */
#include "ui/panels/ui_setting.h"

#include "engine/core/time.h"
#include "engine/reactive/streams.h"
#include "engine/reactive/timers.h"
#include "engine/widgets/button.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "game/flow/game_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/debug/ui_debug.h"
#include "ui/menu/main_ui_btn_type.h"
#include "ui/panels/ui_option.h"
#include "ui/panels/ui_penelty_panel.h"
#include "ui/screen_input.h"

namespace qv {

void Ui_Setting::ShowSettingPage() {
    // A page reopened within the release delay would otherwise have its pause flag cleared by the
    // timer of the last closing.
    _pauseRelease.Cancel();
    AudioManager::GetInstance().Pause();
    Globals.IsPauseGame = true;
    Time::SetScale(0);
    SetActive(true);
}

void Ui_Setting::CloseSettingPage() {
    // Long enough to keep the closing tap from the board and the field.
    constexpr float kReleaseDelay = 0.05f;
    AudioManager::GetInstance().UnPause();
    SetActive(false);
    // Goes back to the game's own speed, which need not be 1.
    Time::SetScale(Globals.GameTimeScale);
    // Keeps at most one release pending, so that ShowSettingPage can cancel it through this one
    // handle.
    _pauseRelease.Cancel();
    _pauseRelease = After(this, kReleaseDelay, [] { Globals.IsPauseGame = false; });
}

// The game and this page appear and vanish together, and listeners hear of it after both have
// switched.
void Ui_Setting::SetActiveGame(bool isActive) {
    GameManager::GetInstance().SetActiveSubGame(isActive);
    SetActive(isActive);
    OnActiveFalseUi.Invoke(isActive);
}

// The page may not have started yet.
bool Ui_Setting::IsActivePeneltyPanel() const {
    return _peneltyPanel && _peneltyPanel->IsActiveSelf();
}

void Ui_Setting::SetActivePeneltyPenel(bool isActive) {
    if (_peneltyPanel) _peneltyPanel->SetActive(isActive);
}

bool Ui_Setting::IsActiveOptionPanel() const {
    return _optionUi->IsActiveSelf();
}

void Ui_Setting::SetActiveOptionPenel(bool isActive) {
    _optionUi->SetActive(isActive);
}

void Ui_Setting::OnStart() {
    // Must be found before WireButtons, which reaches through it for the OK button.
    _peneltyPanel = Self().FindInChildren<Ui_PeneltyPanel>(Search::All);
    _prevMenuType = MainUiBtnType::OptionBtn;
    WireButtons();
    WireUpgradeScreens();
    WireOptions();
    WireHowToPlay();
    Watch(
        this, [] { return UserData.CurrentPlayerLevel(); }, [this](int) { OnChangePlayerLevel.Invoke(); });

    Event_Default& advertOver = AdsManager::GetInstance().OnGetRewardVideo[Index(AdsTag::ExitGame)];
    // Leaves LeaveRun as the one listener on this shared event, so that a run is not left twice.
    advertOver.RemoveAllListeners();
    advertOver.AddListener(this, LeaveRun);
}

void Ui_Setting::WireButtons() {
    _continueBtn->OnClick.AddListener(this, [this] {
        PlayClickSound();
        CloseSettingPage();
    });
    _exitBtn->OnClick.AddListener(this, [this] {
        PlayClickSound();
        SetActivePeneltyPenel(true);
    });
    _peneltyPanel->OkBtn->OnClick.AddListener(this, [this] { Quit(); });

    OnClickInScene(*_fighterBtn, this, [this] { OnClickUpgradeElementBtn(MainUiBtnType::FighterBtns); });
    OnClickInScene(*_skillBtn, this, [this] { OnClickUpgradeElementBtn(MainUiBtnType::SkillBtn); });
    OnClickInScene(*_shopBtn, this, [this] {
        // Opened from the pause page itself, the shop has no upgrade screen to go back to.
        _prevMenuType = MainUiBtnType::OptionBtn;
        OnClickUpgradeElementBtn(MainUiBtnType::ShopBtn);
    });
    OnClickInScene(*_debugBtn, this, [this] {
        LeaveForOverlay();
        _debugUi->SetActive(true);
    });
    _debugUi->BackBtn->OnClick.AddListener(this, [this] { ReturnFromOverlay(); });
    OnClickInScene(*_optionBtn, this, [this] {
        PlayClickSound();
        SetActiveOptionPenel(true);
    });
}

}  // namespace qv
