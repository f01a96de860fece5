#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/data/tags.h"
#include "ui/menu/main_ui_btn_type.h"

namespace qv {

class Button;
class Image;
class Text;
class Ui_Option;
class Ui_Popup;
class Ui_StageSelect;
class Ui_TutorialPanel;

// The main menu. Its own object holds the buttons; the fighter, the title and the panels lie beside it.
class Ui_Main : public Component {
public:
    // Its buttons are in the order of MainUiBtnType.
    Ref<Object> MainBtnParentObject;
    Ref<Button> YesBtn;
    Ref<Button> NoBtn;
    Ref<Button> MoreGamesBtn;
    Ref<Object> QuitQuestionObj;
    Ref<Text> QuestionText;
    Ref<Button> AchievementBtn;
    Ref<Button> HowToPlayBtn;
    Ref<Button> TestBtn;
    // Also a button.
    Ref<Image> PlayerImage;
    Ref<Image> PlayerFireImage;
    Ref<Object> PlayerObj;
    Ref<Object> TitleObj;
    Ref<Object> TitleFlashObj;
    Ref<Ui_Option> OptionPanel;
    Ref<Ui_StageSelect> StagePanel;
    Ref<Ui_TutorialPanel> TutorialPanel;
    Ref<Ui_Popup> TavrinRewardPopup;

    void ChangeScene(GameSceneTag tag);
    void ChangeMoreGameScene();
    void ChangeStageSelect(Game_QuarnTypeTag gameType, int maxNumber);
    void ChangeGameScene(Game_QuarnTypeTag gameType, GameSceneTag sceneTag, int maxNumber, bool isPlayerMove);
    // Flies the fighter off the top of the screen.
    Tween PlayerMoveUp();
    void EscapeKeyUpdate();
    // Asks the publisher's server for coins granted to this device.
    void ConnectTavrinDoor();
    // The door's reply: a positive whole number is that many coins.
    void GrantReward(const std::string& reply) const;
    void SetActiveTip(bool isActive);
    void SetLockGameBtn(Game_QuarnTypeTag gameType, bool isLock);
    static void ChangeTextArrColor(std::span<const Ref<Text>> texts, Color color);

private:
    void OnStart() override;

    void OnMainBtnClick(MainUiBtnType type, Action action);
    void WireBoards();
    void WireScreens();
    void WireLock();
    void WireSmallButtons();
    void FlashTitle() const;
    void SetQuestionText() const;
    void OpenHowToPlay() const;
    void StepBack() const;
    Tween FadeOut(float seconds) const;
    void ShowStagePanel(int maxNumber);
    void ReturnFromStagePanel();

    std::vector<Ref<Button>> MainUiBtn;
    bool _btnLock = false;
    // The stage panel is being opened, or is open.
    bool _isChangeSelectStage = false;
    bool _isPlayerFireLoop = false;
    std::vector<SpritePtr> _playerFireSprites;
    Vec2 _defaultPlayerPos{0};
    Subscription _playerAnimationDisposable;
};

}  // namespace qv
