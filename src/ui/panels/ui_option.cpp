/*
 * Shows the saved sound and vibration settings on the sliders, then listens for changes, writes
 * them to the shared user data and saves after each. A language step changes the text manager's
 * own language, reloads the labels and tells other screens through an event. Cloud saves and loads
 * go to the shared games manager, whose outcome events replace the busy message in the popup. The
 * sliders are set before their listeners are attached, and _isInit lets changes act only once the
 * wiring is done.
 */
#include "ui/panels/ui_option.h"

#include <fmt/format.h>

#include "engine/reactive/timers.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "foundation/core/strings.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "foundation/media/vibrator.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "services/games/gpgs_manager.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/support_tools.h"
#include "ui/panels/ui_game_tip.h"
#include "ui/panels/ui_popup.h"
#include "ui/screen_input.h"

namespace qv {

void Ui_Option::OnCreate() {
    constexpr int kBuildNumber = 27;
    // ShowSwitch indexes these sprites, so they must be loaded before its two calls below.
    _onoffSprites = ResourceManager::GetInstance().LoadOnOff();
    // A saved flag of true puts the slider at 0 and false puts it at 1. This panel has no listener
    // on it yet, so showing the state neither saves nor clicks.
    VolumnSlider->SetValue(UserData.IsOnVolumn ? 0 : 1);
    VibratoSlider->SetValue(UserData.IsOnVibrato ? 0 : 1);
    ShowSwitch(*VolumnHandleImg, UserData.IsOnVolumn);
    ShowSwitch(*VibratoHandleImg, UserData.IsOnVibrato);
    UserIdText->SetText(Replace(UserIdText->GetText(), "{x}", QZ::SupportTools::UUID_SHORT()));
    VersionText->SetText(fmt::format("Ver {0} ({1})", ProductVersion(), kBuildNumber));
    // Nothing that ships with the game stands in for the social page.
    FacebookBtn->SetInteractable(!Device().settings.addresses.socialPage.empty());
}

void Ui_Option::OnStart() {
    SetText(false);
    if (GameManager::GetInstance().CurrentSceneTag() == GameSceneTag::Main) {
        GdprBtn->SetActive(QZ::GdprManager::Instance().isGDPROptionBtnOn);
    } else {
        VersionText->SetActive(false);
    }
    VolumnSlider->OnValueChanged.AddListener(this, [this](float value) {
        // Only an exact 0 counts as on; any other value turns the sound off.
        if (_isInit) SetSound(value == 0);
    });
    VibratoSlider->OnValueChanged.AddListener(this, [this](float value) {
        if (_isInit) SetVibration(value == 0);
    });
    WireButtons();
    OnShowTutorial.AddListener(this, [this] {
        TipUi->SetTip();
        TipUi->TipContentRect->SetAnchoredPosition({0, 0});
    });
    WireCloud();
    _isInit = true;
}

void Ui_Option::OnClick(Button& button, Action action) {
    OnClickInScene(button, this, std::move(action));
    OnClickInScene(button, this, PlayClickSound);
}

void Ui_Option::WireButtons() {
    OnClick(*LanguageLeftBtn, [this] { StepLanguage(-1); });
    OnClick(*LanguageRightBtn, [this] { StepLanguage(1); });
    OnClick(*TutorialBtn, [this] { OnShowTutorial.Invoke(); });
    OnClick(*CloseBtn, [this] { SetActive(false); });
    OnClick(*HelpBtn, [this] { OpenHelpPage(); });
    OnClick(*FacebookBtn, QZ::SupportTools::openFacebookPage);
    OnClick(*SaveBtn, [this] {
        // Shown before the request, so that an outcome raised at once still finds an open popup to
        // overwrite and close.
        ShowCloudBusy("Saving...");
        GpgsManager::GetInstance().SaveGame(false);
    });
    OnClick(*LoadBtn, [this] {
        ShowCloudBusy("Loading...");
        GpgsManager::GetInstance().LoadGame(false);
    });
    OnClick(*LeaderBoardBtn, [] { GpgsManager::GetInstance().ShowLeaderBoard(); });
    OnClick(*GdprBtn, [this] { GdprObj->SetActive(true); });
}

void Ui_Option::WireCloud() {
    constexpr float kOutcomeSeconds = 1;
    const auto report = [this](Event_Default& outcome, const char* text) {
        // The games manager is shared, so listeners left on its events are dropped before this
        // panel's own is added. That includes listeners added by other code.
        outcome.RemoveAllListeners();
        outcome.AddListener(this, [this, text] {
            SaveGamePopup->SetText(text);
            // Scaled time stands still on the pause page.
            After(
                this, kOutcomeSeconds, [this] { SaveGamePopup->ClosePopup(0); }, Timebase::Unscaled);
        });
    };
    GpgsManager& games = GpgsManager::GetInstance();
    report(games.OnCompleteLoadData, "Complete Load");
    report(games.OnCompleteSaveData, "Complete Save");
    report(games.OnFailedLoadData, "Failed Load");
    report(games.OnFailedSaveData, "Failed Save");
}

void Ui_Option::OpenHelpPage() {
    const auto& addresses = Device().settings.addresses;
    const bool isKorean = TextManager::GetInstance().SystemLanguage == LanguageTag::Korean;
    const std::string& address = isKorean ? addresses.helpKorean : addresses.helpEnglish;
    address.empty() ? OnShowHowToPlay.Invoke() : Device().links.Open(address);
}

void Ui_Option::ShowCloudBusy(std::string_view text) const {
    SaveGamePopup->SetText(text);
    SaveGamePopup->ShowPopup(0);
}

void Ui_Option::ShowSwitch(Image& handle, bool isOn) const {
    handle.Sprite = _onoffSprites[isOn ? 1 : 0];
}

void Ui_Option::SetSound(bool isOn) const {
    if (isOn) {
        // The volume comes back first, or the confirming click would play at zero.
        AudioManager::GetInstance().ResetVolumn();
        PlayClickSound();
    } else {
        AudioManager::GetInstance().SetVolumn(0);
    }
    UserData.IsOnVolumn = isOn;
    ShowSwitch(*VolumnHandleImg, isOn);
    ResourceManager::GetInstance().SaveUserData();
}

void Ui_Option::SetVibration(bool isOn) const {
    UserData.IsOnVibrato = isOn;
    if (isOn) Vibrator::Vibrate(VibrateIntensityTag::Strong_Short);
    ShowSwitch(*VibratoHandleImg, isOn);
    ResourceManager::GetInstance().SaveUserData();
}

void Ui_Option::StepLanguage(int step) {
    // A reference into the shared manager, so the assignment below changes the language for its
    // other readers too.
    LanguageTag& language = TextManager::GetInstance().SystemLanguage;
    // Adding kLanguageCount keeps the sum from going negative, as a C++ remainder takes the sign
    // of its left operand. With five languages, say, stepping back from index 0 gives (0 - 1 + 5)
    // % 5 = 4, and stepping on from 4 gives 10 % 5 = 0.
    language = static_cast<LanguageTag>((Index(language) + step + kLanguageCount) % kLanguageCount);
    SetText(true);
}

void Ui_Option::SetText(bool isInit) {
    TextManager& texts = TextManager::GetInstance();
    // Must come before the lookups below, so that the labels are read in the language now
    // selected.
    texts.LoadLocalizeFire();
    SelectLanguageText->SetText(TextManager::Languages.at(Index(texts.SystemLanguage)));
    SoundText->SetText(Localized(0, "option"));
    VibrationText->SetText(Localized(1, "option"));
    LanguageText->SetText(Localized(2, "option"));
    // Raised after the reload, so that listeners fetching their own texts get the new language.
    if (isInit) OnChangeLanguage.Invoke();
    ResourceManager::GetInstance().SaveUserData();
}

void Ui_Option::Vibrate() {
    Vibrator::Vibrate(VibrateIntensityTag::Weak_Short);
}

}  // namespace qv
