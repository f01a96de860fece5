#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Image;
class SwipeDetector;
class Text;

// One of the three views that take turns to show the how-to-play pages.
class Ui_TutorialPage : public Component {
public:
    Ref<Text> TitleText;
    Ref<Text> MainText;
    Ref<Image> MainImg;
    Ref<Image> SubImg;
    // Decorates the page that has no picture of its own.
    Ref<Object> SendOff;
    Ref<Object> PageRectTransform;
};

// The offer to explain the game, and the pages that do. Reading them to the end is rewarded once.
class Ui_TutorialPanel : public Component {
public:
    Ref<Object> ProposeObj;
    Ref<Text> ProposeText;
    Ref<Button> _noBtn;
    Ref<Button> _yesBtn;
    Ref<Object> TutorialPanelObj;
    Ref<Button> _tutorialOkBtn;
    Ref<Button> _leftBtn;
    Ref<Button> _rightBtn;
    Ref<Button> _pageBackBtn;
    // The recipe of one page dot.
    Object::Builder TutorialPageImg;
    Ref<Object> TutorialPageImgParent;
    Ref<Image> TutorialNowPageImg;

    Event_Default OnClickNoBtn;
    Event_Default OnClickTutorialOkBtn;

    void ShowProposeTutorial();
    void CloseProposeTutorial();
    void ShowTutorial();
    void CloseTutorial(bool isProposeTutorial);
    bool IsShowTutorial() const { return _isShowTutorial; }
    bool IsShowProposeTutorial() const { return _isShowProposeTutorial; }
    // +1 turns to the next page, -1 to the previous one.
    void Slide(int dir);
    static std::string GetTutorialTitleText(int page);
    static std::string GetTutorialMainText(int page);

private:
    void OnCreate() override;
    void OnStart() override;

    void Decline();
    void Finish();
    void FollowSwipe();
    void ShowDots(int count);
    void SetAllPage() const;
    // Counted from the view in the centre, wrapping.
    Ui_TutorialPage& View(int offset) const;
    void SlideOkButton(int dir, int pageCount, float edge);
    void StopMoves() const;

    static constexpr float _startTutorialPageNum = -200;
    static constexpr float _endTutorialPageNum = 200;
    static constexpr int _showSubEnemyIdx = 9;

    std::vector<Ref<Ui_TutorialPage>> TutorialPage;
    Ref<SwipeDetector> InputDetector;
    std::vector<Ref<Object>> _tutorialPageImgList;
    std::vector<SpritePtr> _tutorialMainSprite;
    std::vector<SpritePtr> _tutorialSubSprite;
    std::vector<Vec2> _defaultPagePos;
    float _tutorialPageNumDistance = 0;
    int _nowTutorialPage = 0;
    int _centerText = 1;
    bool _isShowTutorial = false;
    bool _isShowProposeTutorial = false;
};

}  // namespace qv
