#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/data/tags.h"

namespace qv {

class Button;
class CanvasGroup;
class Image;
class Text;

// The title screen. A tap leads to the main menu; left alone, it tells the story.
class Ui_Intro : public Component {
public:
    Ref<Text> TouchtheScreenText;
    Ref<Text> StoryText;
    Ref<Text> QuestionText;
    Ref<Image> Player;
    // Has a material of its own, for the flash.
    Ref<Image> StoryImg;
    Ref<Button> YesBtn;
    Ref<Button> NoBtn;
    Ref<Button> MoreGamesBtn;
    Ref<Button> StoryBackBtn;
    Ref<Object> QuitPanel;
    Ref<Object> Footer;
    Ref<CanvasGroup> TitleCanvasGroup;

    void ChangeScene(GameSceneTag sceneTag);

    // Arms the wait after which the story starts.
    void ShowIntroStory();
    void IntervalSetStoryText(int story, float intervalTime);
    void SetStorySprite(int storyIdx);
    // Waits for the tap that turns the page.
    void NextStory();
    void CompleteShowTutorialPage();
    void BackTitle();

    static void PermissionCheck();

private:
    void OnCreate() override;
    void OnStart() override;

    void Zoom();
    void TapTitle();
    bool IsScreenTapped() const;
    void WireQuitPanel();
    void ShowMoreGames();
    void StepBack();
    void SetQuitPanel(bool isOpen) const;
    void TurnPage();

    std::vector<SpritePtr> StorySprite;
    std::vector<std::string> StoryStr;
    float _defaultOrthoSize = 3;
    static constexpr float _storyImgFadeInOutDuration = 0.3f;
    int _nowStoryIdx = 0;
    bool _isCompleteAnimation = false;
    bool _isShowTouchScreen = false;
    bool _isCompleteShowText = true;
    bool _isShowStory = false;
    bool _isShowQuitCanvas = false;
    bool _isBackTitle = false;
    std::array<Subscription, 3> _setFlashTimerDisposable;
    Subscription _intervalTextDisposable;
    std::array<Tween, 2> _zoom;
    Subscription _tapRelease;
    // Owns all that one telling of the story waits for.
    Scope _telling;
};

}  // namespace qv
