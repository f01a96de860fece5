/*
 * Offers the tutorial, opens and closes its pages, and pays the reward for the first reading. Yes
 * leads to ShowTutorial, No to Decline, and the OK button to Finish. _isShowProposeTutorial tells
 * whether the pages were reached through the offer, which adds one page dot, while _isShowTutorial
 * decides whether swipes turn pages. Globals.IsTutorialComplete is set by both Decline and Finish,
 * so declining gives up the reward.
 */
#include "ui/panels/ui_tutorial_panel.h"

#include "engine/core/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "game/board/input_detector.h"

namespace qv {

void Ui_TutorialPanel::OnCreate() {
    _tutorialMainSprite = ResourceManager::GetInstance().LoadTutorialMainImg();
    _tutorialSubSprite = ResourceManager::GetInstance().LoadTutorialSubImg();
    InputDetector = Self().Add<SwipeDetector>();
    TutorialPage = TutorialPanelObj->FindAllInChildren<Ui_TutorialPage>(Search::All);

    // Lines the views up one screen apart, starting left of the centre. With three views and a
    // width of 1080 they stand at -1080, 0 and 1080, so the one at index 1 is in view.
    float x = -Screen::Size().x;
    for (const auto& view : TutorialPage) {
        // Saved before the view is moved, since ShowTutorial puts the views back to the places the
        // scene gave them.
        _defaultPagePos.push_back(view->PageRectTransform->AnchoredPosition());
        view->MainText->Font = TextManager::GetInstance().Fonts[Index(FontTag::NanumGothics)];
        view->PageRectTransform->SetAnchoredPosition({x, 0});
        x += Screen::Size().x;
    }
    // Makes as many dots as the longest tutorial needs; ShowDots then only switches them on and
    // off.
    for (int i = 0; i < Globals.MaxTutorial; ++i) {
        _tutorialPageImgList.emplace_back(Object::Create("PageDot", TutorialPageImgParent.Get(), TutorialPageImg));
    }
    ShowDots(0);
}

void Ui_TutorialPanel::OnStart() {
    const auto onClick = [this](Button& button, Action action) {
        button.OnClick.AddListener(this, PlayClickSound);
        button.OnClick.AddListener(this, std::move(action));
    };
    onClick(*_yesBtn, [this] { ShowTutorial(); });
    onClick(*_noBtn, [this] { Decline(); });
    onClick(*_tutorialOkBtn, [this] { Finish(); });
    onClick(*_leftBtn, [this] { Slide(-1); });
    onClick(*_rightBtn, [this] { Slide(1); });
    onClick(*_pageBackBtn, [this] { CloseTutorial(false); });
    InputDetector->SetInputDown(true);
    EveryFrame([this] { FollowSwipe(); });
}

void Ui_TutorialPanel::FollowSwipe() {
    if (!_isShowTutorial) return;
    const auto direction = InputDetector->DetectInputDirection();
    // The pages follow the finger: a swipe to the left brings in the next page from the right.
    if (direction == InputDirection::Left) Slide(1);
    if (direction == InputDirection::Right) Slide(-1);
}

void Ui_TutorialPanel::ShowProposeTutorial() {
    SetActive(true);
    ProposeText->SetText(WithLineBreaks(Localized(0, "tutorial_propose")));
    ProposeObj->SetActive(true);
    _isShowProposeTutorial = true;
}

void Ui_TutorialPanel::CloseProposeTutorial() {
    SetActive(false);
    _isShowProposeTutorial = false;
}

void Ui_TutorialPanel::Decline() {
    OnClickNoBtn.Invoke();
    Globals.IsTutorialComplete = true;
    ResourceManager::GetInstance().SaveUserData();
    CloseProposeTutorial();
}

void Ui_TutorialPanel::Finish() {
    // True leaves the offer's state alone, as the next call clears it.
    CloseTutorial(true);
    CloseProposeTutorial();
    // Listeners run before the reward is settled, so on a first reading they still see
    // IsTutorialComplete as false.
    OnClickTutorialOkBtn.Invoke();
    if (Globals.IsTutorialComplete) return;
    Globals.IsTutorialComplete = true;
    UserData.AddMoney(Globals.TutorialMoney);
    ResourceManager::GetInstance().SaveUserData();
}

void Ui_TutorialPanel::ShowTutorial() {
    SetActive(true);
    // A slide still running from the last opening would pull the views away from the places set
    // below.
    StopMoves();
    _leftBtn->SetActive(false);
    _rightBtn->SetActive(true);
    _nowTutorialPage = 0;
    // Must be set before SetAllPage, which fills the view in the centre with page 0.
    _centerText = 1;
    for (std::size_t i = 0; i < TutorialPage.size(); ++i) {
        TutorialPage[i]->PageRectTransform->SetAnchoredPosition(_defaultPagePos[i]);
    }
    _tutorialOkBtn->SetActive(false);
    ProposeObj->SetActive(false);
    TutorialPanelObj->SetActive(true);
    SetAllPage();
    _isShowTutorial = true;
    ShowDots(_isShowProposeTutorial ? Globals.MaxTutorial : Globals.MaxTutorial - 1);
}

void Ui_TutorialPanel::CloseTutorial(bool isProposeTutorial) {
    _isShowTutorial = false;
    TutorialPanelObj->SetActive(false);
    // Closed whole, it is no offer any more: the next opening without one must not count the offer's extra page.
    if (!isProposeTutorial) CloseProposeTutorial();
    ShowDots(0);
}

void Ui_TutorialPanel::ShowDots(int count) {
    // With no dots to show, the full count stands in to avoid dividing by zero.
    const int spaces = count > 0 ? count : Globals.MaxTutorial;
    // The 400 units are split by the count, not by the gaps. Eight dots stand 50 apart, from -200
    // to 150.
    _tutorialPageNumDistance = (_endTutorialPageNum - _startTutorialPageNum) / static_cast<float>(spaces);
    for (int i = 0; i < std::ssize(_tutorialPageImgList); ++i) {
        _tutorialPageImgList[i]->SetActive(i < count);
        _tutorialPageImgList[i]->SetAnchoredX(_startTutorialPageNum + _tutorialPageNumDistance * static_cast<float>(i));
    }
    TutorialNowPageImg->SetActive(count > 0);
    TutorialNowPageImg->Self().SetAnchoredX(_startTutorialPageNum);
}

}  // namespace qv
