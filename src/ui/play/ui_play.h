#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/core/custom_timer.h"

namespace qv {

class Button;
class Text;
class Ui_BonusStage;
class Ui_Bullet;
class Ui_FeverOutline;
class Ui_HowtoPlay;
class Ui_Popup;
class Ui_Setting;
class Ui_SkillButton;
class Ui_SlotPage;
class Ui_Warning;

// The display of a run. Apart from its own buttons it is passive: the game manager tells it what to show.
class Ui_Play : public Component {
public:
    // The first four keep the text that the scene gives them as a prefix.
    Ref<Text> HighScoreText;
    Ref<Text> ScoreText;
    Ref<Text> NowStageText;
    Ref<Text> StageText;  // the large banner
    Ref<Text> SelectBlockText;
    Ref<Text> ComboFeverText;
    Ref<Text> BlockFeverText;
    Ref<Text> StageGold;  // optional

    Ref<Button> SettingBtn;  // not in the tutorial
    Ref<Button> ContinueYesBtn;
    Ref<Button> ContinueNoBtn;
    Ref<Button> SkipBtn;  // only in the tutorial
    Ref<Object> ContinuePanel;

    Ref<Ui_SlotPage> SlotPage;
    Ref<Ui_Setting> SettingPage;  // not in the tutorial
    Ref<Ui_BonusStage> BonusPage;
    Ref<Ui_Warning> WarningPage;
    Ref<Ui_FeverOutline> FeverOutline;
    Ref<Ui_Bullet> BulletUi;
    Ref<Ui_SkillButton> SkillUi;
    Ref<Ui_Popup> ContinueAdsFailedPopup;
    Ref<Ui_HowtoPlay> HowtoPlayPage;

    Event_Default OnContinueGame;
    Event_Default OnClickUfo;
    Event_Default OnSkipTutorial;

    Ref<Object> StarBackground;
    Ref<Object> ScoreBand;  // behind the scores, over the top of the field

    // The world's height up to which the field shows under the band.
    float TopOfField() const;

    void SetScoreText(std::string_view text) const;
    void SetStageText(int stage) const;
    void ShowStageText(float duration) const;
    void ShowSelectBlockText() const;
    void CloseSelectBlockText() const;

    // A further fever lengthens the running countdown, which keeps the label of its highest level.
    void SetBlockFeverText(int feverNum, float time);
    // A negative number stands for the fever that a continue grants.
    void SetComboFeverText(int feverNum, float time);
    void SetTimerOfText(Text& element, CustomTimer& timer, const std::string& text, float time, bool isUpdateText);
    void SetStopFeverTime(bool isStop);
    void ResetFever();

    void ShowBonusPage(bool isShowText);
    void ShowSlotPage() const;
    void FadeGameOver(float gameoverDuration, bool isFade) const;
    void ShowContinuePanel(float continueDuration) const;

private:
    static constexpr int kNoFever = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

    void ShiftForSafeArea() const;
    void WatchStageGold() const;
    void DriveFever(CustomTimer& timer, Text& element, int& level) const;

    void WireButtons();
    void AskToContinue();
    void GiveUp();
    void HideBehindOverlays();
    void OpenPausePage() const;
    bool CanPause() const;
    void StepBack() const;

    std::string _scoreText;
    std::string _highScoreText;
    std::string _stageText;
    std::string _nowStageText;
    CustomTimer _comboFeverTimer;
    CustomTimer _blockFeverTimer;
    int _nowComboFeverNum = kNoFever;
    int _nowBlockFeverNum = kNoFever;
    Subscription _ufoTouchWatcher;
    bool _hasGivenUp = false;
};

}  // namespace qv
