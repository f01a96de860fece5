/*
 * Builds the result page, the leaderboard and the review prompt on one canvas, in that order, so
 * that later ones lie over earlier ones. The leaderboard starts with alpha 0 and the review prompt
 * inactive, which leaves the result on view. Ui_LeaderBoard receives references to the other two.
 * The blocks of the result page go through AddGroup, which registers them with Ui_Result, so the
 * order of the calls in AddResult matters. BuildRankingText stands apart and fills an object with
 * one row.
 */
#include "content/scenes/leader_board_scene.h"

#include "content/scenes/ui_root.h"
#include "content/theme/theme.h"
#include "ui/panels/ui_popup.h"
#include "ui/result/ui_leader_board.h"
#include "ui/result/ui_result.h"
#include "ui/result/ui_review.h"

namespace qv {

using namespace theme;

namespace {

// One place for NEXT, RETRY and OK, so the button to go on stays put from page to page. Its top,
// at -460, is 40 below the windows, which end at -420.
const Place kOnwardButton = Center(0, -512, {400, 104});

// The groups fade in in the order in which they are added.
Object& AddGroup(Ui_Result& result, Object& object) {
    auto& group = object.Add<CanvasGroup>();
    // Keeps the block unseen until its turn to fade in.
    group.Alpha = 0;
    result._resultGroup.emplace_back(group);
    return object;
}

// Returns just the value label, which takes the given name; the row itself is called "Figure"
// whatever it shows.
Text& AddFigure(Ui_Result& result, std::string name, float y, std::string_view icon, std::string_view caption) {
    Object& row = AddGroup(result, AddInset(result.Self(), "Figure", Center(0, y, {576, 96})).Self());
    AddImage(row, "Icon", Left(48, 0), Icon(icon));
    AddLabel(row, "Caption", Left(172, 0, {160, 48}), caption, kHeading.Colored(kCyan).Aligned(Align::Left));
    return AddLabel(row, std::move(name), Right(168, 0, {288, 48}), "", kHeading.Aligned(Align::Right));
}

Ui_Result& AddResult(Object& canvas) {
    Object& panel = AddBox(canvas, "_resultUi");
    // The page's own group is left out of _resultGroup, so the page can fade as a whole, apart
    // from its blocks.
    panel.Add<CanvasGroup>();
    auto& result = panel.Add<Ui_Result>();
    AddImage(panel, "Window", Center(0, 40, {672, 920}), ThemeSprite("popup"));
    AddLabel(panel, "Title", Center(0, 408, {560, 72}), "RESULT", kTitle.Sized(56));

    Object& score = AddGroup(result, AddBox(panel, "Score", Center(0, 240, {576, 200})));
    AddInset(score, "Inset", Fill());
    AddLabel(score, "Caption", Top(0, 52, {400, 48}), "SCORE", kHeading.Colored(kCyan));
    result._scoreValueText = AddLabel(score, "_scoreValueText", Top(0, 128, {528, 80}), "", kHeading.Sized(64));
    // The three rows are 96 high and 112 apart, which leaves gaps of 16.
    result._timeValueText = AddFigure(result, "_timeValueText", 76, "play", "TIME");
    result._stageValueText = AddFigure(result, "_stageValueText", -36, "star", "STAGE");
    result._goldValueText = AddFigure(result, "_goldValueText", -148, "coin_pile", "COINS");
    result._goldValueText->Tint = kGold;

    Object& wallet = AddGroup(result, AddBox(panel, "Total", Center(0, -296, {576, 64})));
    AddLabel(wallet, "Caption", Left(128, 0, {208, 48}), "WALLET", kHeading.Colored(kSilver).Aligned(Align::Left));
    result._moneyText = AddWallet(wallet, "_moneyText", Right(152, 0, {304, 64}));
    result._moneyText->SetText("");

    // Added last, so the buttons come in after the figures and the wallet.
    Object& buttons = AddGroup(result, AddBox(panel, "Buttons"));
    result.NextBtn = AddButton(buttons, "NextBtn", kOnwardButton, "NEXT");
    // Nothing listens to it, so it is kept out of sight.
    result.RetryBtn = AddButton(buttons, "RetryBtn", kOnwardButton, "RETRY");
    result.RetryBtn->SetActive(false);
    return result;
}

Ui_LeaderBoard& AddLeaderBoard(Object& canvas) {
    constexpr float kHeadingY = 408;
    Object& page = AddBox(canvas, "LeaderBoardUi");
    page.Add<CanvasGroup>().Alpha = 0;
    auto& board = page.Add<Ui_LeaderBoard>();
    AddImage(page, "Window", Center(0, 40, {672, 920}), ThemeSprite("popup"));
    // Centred at 83 and 532 high, the inset runs from 349 down to -183, between the heading and
    // the best score.
    AddInset(page, "Rows", Center(0, kHeadingY - 325, {608, 532}));
    board._leaderBoardText = AddLabel(page, "_leaderBoardText", Center(0, kHeadingY, {400, 72}), "RANKING", kTitle);
    for (const float x : {-232.0f, 232.0f}) AddImage(page, "Trophy", Center(x, kHeadingY), Icon("trophy"));
    board._newText = AddLabel(page, "_newText", Center(0, 0), "NEW", kCaption.Colored(kRed));
    board._bestScoreText =
        AddLabel(page, "_bestScoreText", Center(0, -252, {576, 48}), "BEST", kHeading.Colored(kGold));
    board._currentScoreText = AddLabel(page, "_currentScoreText", Center(0, -324, {576, 48}), "SCORE", kHeading);
    board._okBtn = AddButton(page, "_okBtn", kOnwardButton, "OK", ButtonColor::Green);
    return board;
}

Ui_Review& AddReview(Object& canvas) {
    const auto [root, window] = AddPopup(canvas, "ReviewPage", {656, 440});
    root.SetActive(false);
    // Five stars, at x -128, -64, 0, 64 and 128.
    for (int star = -2; star <= 2; ++star) AddImage(window, "Star", Top(64.0f * star, 88), Icon("star"));
    window.Add<Ui_Popup>().PopupText = AddLabel(window, "PopupText", Top(0, 204, {576, 136}), "");
    auto& review = root.Add<Ui_Review>();
    review.NoBtn = AddButton(window, "NoBtn", Bottom(-148, 88), "NO", ButtonColor::Steel);
    review.YesBtn = AddButton(window, "YesBtn", Bottom(148, 88), "YES", ButtonColor::Green);
    return review;
}

}  // namespace

void BuildLeaderBoardScene(Object& scene) {
    AddBackdrop();
    Object& canvas = AddUiRoot(scene).canvas;
    Ui_Result& result = AddResult(canvas);
    Ui_LeaderBoard& board = AddLeaderBoard(canvas);
    board._resultUi = result;
    board.ReviewPage = AddReview(canvas);
}

// Measured from the middle of the row, which is 576 wide, the columns span -248 to -152, -124 to
// 92 and 100 to 276. A long name stays on one line, since it doesn't wrap.
void BuildRankingText(Object& root) {
    root.SetSize({576, 48});
    AddLabel(root, "Ordinal", Center(-200, 0, {96, 40}), "", kNumber.Aligned(Align::Right));
    AddLabel(root, "Name", Center(-16, 0, {216, 40}), "", kBody.Aligned(Align::Left)).Wraps = false;
    AddLabel(root, "Score", Center(188, 0, {176, 40}), "", kNumber.Aligned(Align::Right));
}

}  // namespace qv
