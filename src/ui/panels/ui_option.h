#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Image;
class Slider;
class Text;
class Ui_GameTip;
class Ui_Popup;

// The options of the main menu and of the pause page. Its owner shows the tips list and handles the Back key.
class Ui_Option : public Component {
public:
    Ref<Text> SoundText;
    Ref<Text> VibrationText;
    Ref<Text> LanguageText;
    Ref<Text> SelectLanguageText;
    Ref<Text> UserIdText;
    Ref<Text> VersionText;
    // 0 is on, 1 is off.
    Ref<Slider> VolumnSlider;
    Ref<Slider> VibratoSlider;
    Ref<Image> VolumnHandleImg;
    Ref<Image> VibratoHandleImg;
    Ref<Button> TutorialBtn;
    Ref<Button> CloseBtn;
    Ref<Button> FacebookBtn;
    Ref<Button> HelpBtn;
    Ref<Button> LanguageLeftBtn;
    Ref<Button> LanguageRightBtn;
    Ref<Button> SaveBtn;
    Ref<Button> LoadBtn;
    Ref<Button> LeaderBoardBtn;
    Ref<Button> GdprBtn;
    Ref<Ui_GameTip> TipUi;
    Ref<Ui_Popup> SaveGamePopup;
    Ref<Object> GdprObj;

    Event_Default OnShowTutorial;
    // Raised by HELP where no help page is set up for the language: the owner shows the how-to-play pages.
    Event_Default OnShowHowToPlay;
    Event_Default OnChangeLanguage;

    // `isInit` announces the language to the other screens.
    void SetText(bool isInit);
    static void Vibrate();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnClick(Button& button, Action action);
    void WireButtons();
    void WireCloud();
    void OpenHelpPage();
    void ShowSwitch(Image& handle, bool isOn) const;
    void SetSound(bool isOn) const;
    void SetVibration(bool isOn) const;
    void StepLanguage(int step);
    void ShowCloudBusy(std::string_view text) const;

    std::vector<SpritePtr> _onoffSprites;
    bool _isInit = false;
};

}  // namespace qv
