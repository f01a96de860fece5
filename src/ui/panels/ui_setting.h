#pragma once

#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Ui_Debug;
class Ui_FighterRotation;
class Ui_Option;
class Ui_PeneltyPanel;
class Ui_Shop;
class Ui_Skill;
class Ui_TutorialPanel;
enum class MainUiBtnType;

// The pause page. It stops the game, opens the other screens as overlays, and quits the run.
class Ui_Setting : public Component {
public:
    Ref<Button> _continueBtn;
    Ref<Button> _exitBtn;
    Ref<Button> _fighterBtn;
    Ref<Button> _skillBtn;
    Ref<Button> _shopBtn;
    Ref<Button> _optionBtn;
    Ref<Button> _debugBtn;
    Ref<Ui_FighterRotation> _fighterUi;
    Ref<Ui_Skill> _skillUi;
    Ref<Ui_Shop> _shopUi;
    Ref<Ui_Debug> _debugUi;
    Ref<Ui_Option> _optionUi;
    // The how-to-play pages, which the options' HELP opens where no help page is set up.
    Ref<Ui_TutorialPanel> _howToPlayUi;

    // False when an overlay hides the game, true when the game shows again.
    Event_Bool OnActiveFalseUi;
    // When the page first starts, and at every change of the fighter's level.
    Event_Default OnChangePlayerLevel;

    void ShowSettingPage();
    void CloseSettingPage();
    void SetActiveGame(bool isActive);

    void OnClickUpgradeElementBtn(MainUiBtnType btn);
    void OnClickBackBtn(MainUiBtnType btn);
    void OnClickAddGoldBtn(MainUiBtnType btn);

    bool IsActivePeneltyPanel() const;
    void SetActivePeneltyPenel(bool isActive);
    bool IsActiveOptionPanel() const;
    void SetActiveOptionPenel(bool isActive);

private:
    void OnStart() override;
    void WireButtons();
    void WireUpgradeScreens();
    void WireOptions();
    void WireHowToPlay();
    void CloseHowToPlay();

    void LeaveForOverlay();
    void ReturnFromOverlay();
    void HideUpgradeScreen(MainUiBtnType btn) const;
    void CloseShop();

    void Quit();
    static void LeaveRun();

    Ref<Ui_PeneltyPanel> _peneltyPanel;
    // The shop was opened by the add-coins button of `_prevMenuType`, and goes back there.
    bool _isClickGoldBtn = false;
    MainUiBtnType _prevMenuType{};
    bool _isQuitting = false;
    Subscription _pauseRelease;
};

}  // namespace qv
