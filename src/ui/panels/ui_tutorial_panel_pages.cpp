/*
 * Turns the pages by passing three views round in a ring. _nowTutorialPage is the page being read
 * and _centerText the view that shows it; Slide moves both by one step, fills the new centre view
 * and sends the old one out. The remaining view jumps to the side where the next page would enter.
 * Each turn first stops the moves of the last, so quick turns do not fight over a view.
 */
#include "engine/core/screen.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "ui/panels/help_markup.h"
#include "ui/panels/ui_tutorial_panel.h"

namespace qv {
namespace {

constexpr float kSlideSeconds = 1;

struct PageLayout {
    int firstPage;
    float pictureY;
    float textY;
};

// Takes the first row whose firstPage is not above the page, so the rows must stay in falling
// order. Page 5 passes over 9 and stops at 3, giving 80 and -240. The row for 0 catches the rest,
// and a negative page would match none.
PageLayout LayoutOf(int page) {
    constexpr std::array<PageLayout, 5> kLayouts{
        {{9, -220, 40}, {3, 80, -240}, {2, 100, -260}, {1, 110, -240}, {0, 70, -270}}};
    return *std::find_if(kLayouts.begin(), kLayouts.end(),
                         [page](PageLayout layout) { return page >= layout.firstPage; });
}

std::string CellOrNothing(int row, std::string_view column) {
    const Cell* cell = TextManager::GetInstance().LocalizeText.Find(row, column);
    // A missing row or column gives an empty text.
    return cell ? TextOf(*cell) : "";
}

}  // namespace

std::string Ui_TutorialPanel::GetTutorialTitleText(int page) {
    return CellOrNothing(page, "tutorial_title");
}

std::string Ui_TutorialPanel::GetTutorialMainText(int page) {
    return WithHelpMarkup(CellOrNothing(page, "tutorial_main"), "<color=#ffd042>");
}

Ui_TutorialPage& Ui_TutorialPanel::View(int offset) const {
    const int count = static_cast<int>(TutorialPage.size());
    // Adding the count lets an offset of -1 wrap: from view 0 of three, (0 - 1 + 3) % 3 = 2.
    return *TutorialPage[(_centerText + offset + count) % count];
}

void Ui_TutorialPanel::SetAllPage() const {
    constexpr float kEnemyY = 200;
    const int page = _nowTutorialPage;
    // A page past the last picture shows the SendOff decoration instead.
    const bool hasPicture = page < std::ssize(_tutorialMainSprite);
    const bool hasEnemy = hasPicture && page >= _showSubEnemyIdx;
    Ui_TutorialPage& view = View(0);
    view.TitleText->SetText(GetTutorialTitleText(page));
    view.MainText->SetText(GetTutorialMainText(page));
    view.MainImg->SetActive(hasPicture);
    view.SubImg->SetActive(hasEnemy);
    view.SendOff->SetActive(!hasPicture);
    if (hasPicture) {
        view.MainImg->Sprite = _tutorialMainSprite[page];
        view.MainImg->SetNativeSize();
    }
    // The enemy sprites count from their first page, so page 9 takes sprite 0.
    if (hasEnemy) view.SubImg->Sprite = _tutorialSubSprite[page - _showSubEnemyIdx];

    const PageLayout layout = LayoutOf(page);
    view.MainImg->Self().SetAnchoredPosition({0, layout.pictureY});
    view.MainText->Self().SetAnchoredPosition({0, layout.textY});
    view.SubImg->Self().SetAnchoredPosition({0, kEnemyY});
}

void Ui_TutorialPanel::Slide(int dir) {
    constexpr float kNearestEdge = 720;
    // The last page is there only until the tutorial is complete.
    const int pageCount = Globals.IsTutorialComplete ? Globals.MaxTutorial - 1 : Globals.MaxTutorial;
    const int page = _nowTutorialPage + dir;
    if (page < 0 || page >= pageCount) return;
    _nowTutorialPage = page;
    _leftBtn->SetActive(page != 0);
    _rightBtn->SetActive(page != pageCount - 1);
    const int viewCount = static_cast<int>(TutorialPage.size());
    // Must change before the View calls below. Going forward from view 1, the centre becomes 2,
    // View(-1) is view 1, which leaves, and View(1) is view 0, which waits.
    _centerText = (_centerText + dir + viewCount) % viewCount;

    // Also stops the OK button, so it has to come before SlideOkButton starts a new move.
    StopMoves();
    TweenAnchoredX(*View(0).PageRectTransform, 0, kSlideSeconds);
    SetAllPage();
    const float edge = std::max(Screen::Size().x, kNearestEdge);
    SlideOkButton(dir, pageCount, edge);
    // The page just read leaves; the third view waits on the side that the next one comes from.
    const float ahead = edge * static_cast<float>(dir);
    TweenAnchoredX(*View(-dir).PageRectTransform, -ahead, kSlideSeconds);
    // Jumps without a tween, so the view does not cross the screen.
    View(dir).PageRectTransform->SetAnchoredX(ahead);
    TweenAnchoredX(TutorialNowPageImg->Self(), _tutorialPageImgList[page]->AnchoredPosition().x, kSlideSeconds);
}

// The button travels with the last page.
void Ui_TutorialPanel::SlideOkButton(int dir, int pageCount, float edge) {
    Object& ok = _tutorialOkBtn->Self();
    const int pagesLeft = pageCount - 1 - _nowTutorialPage;
    // Hidden at once this far from the end, which also covers a retreat that StopMoves cut short.
    // With ten pages that means page 7 or lower.
    if (pagesLeft >= 2) {
        ok.SetActive(false);
    } else if (dir > 0 && pagesLeft == 0) {
        ok.SetActive(true);
        ok.SetAnchoredX(View(0).PageRectTransform->AnchoredPosition().x);
        TweenAnchoredX(ok, 0, kSlideSeconds);
    } else if (dir < 0) {
        // Going back, View(1) is the last page on its way out; the button starts from its place
        // and is hidden on arrival.
        ok.SetAnchoredX(View(1).PageRectTransform->AnchoredPosition().x);
        TweenAnchoredX(ok, edge, kSlideSeconds).OnComplete(this, [this] { _tutorialOkBtn->SetActive(false); });
    }
}

void Ui_TutorialPanel::StopMoves() const {
    for (const auto& view : TutorialPage) KillTweens(*view->PageRectTransform);
    KillTweens(_tutorialOkBtn->Self());
    KillTweens(TutorialNowPageImg->Self());
}

}  // namespace qv
