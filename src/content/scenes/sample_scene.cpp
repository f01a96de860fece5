/*
 * Builds a test page for the SDK: a grid of buttons, a draggable list of texts and two popups, all
 * under one Mainmenu component. Each button carries a TestButton that holds its action type and,
 * where needed, the object that the action concerns. The popups are created before the grid
 * because the buttons are linked to them. They still cover the buttons, which are added to the
 * page, an earlier sibling of the popups.
 */
#include "content/scenes/gdpr_panel.h"
#include "content/scenes/sdk_scenes.h"
#include "content/scenes/ui_root.h"
#include "content/theme/theme.h"
#include "services/sdk/sample/mainmenu.h"
#include "services/sdk/sample/quit_popup.h"
#include "services/sdk/sample/qz_text_align.h"
#include "services/sdk/sample/test_button.h"

namespace qv {
namespace {

using namespace theme;
using QZ::ButtonType;

// Linked may be null for an action that needs no object, as with the button that quits the app.
void AddTestButton(Object& parent, std::string_view label, const Place& place, ButtonType type,
                   Object* linked = nullptr) {
    Button& button = AddButton(parent, std::string(label) + "Btn", place, label);
    auto& test = button.Self().Add<QZ::TestButton>();
    test._type = type;
    test.Linked = linked;
    // The captured component sits on the button's own object, so the reference stays good after
    // this function returns and for as long as the button can be pressed.
    button.OnClick.AddListener(test, [&test] { test.OnClick(); });
}

Object& AddQuitPopup(Object& canvas) {
    const Popup popup = AddPopup(canvas, "QuitPopup", {640, 320});
    popup.root.Add<QZ::QuitPopup>();
    popup.root.SetActive(false);
    AddLabel(popup.window, "Question", Top(0, 100, {560, 64}), "Quit the game?");
    // The button is given the popup's own root, the object that it has to close.
    AddTestButton(popup.window, "No", Bottom(-144, 92, {264, 88}), ButtonType::CLOSE_POPUP, &popup.root);
    AddTestButton(popup.window, "Yes", Bottom(144, 92, {264, 88}), ButtonType::QUIT_APP);
    return popup.root;
}

void AddTextList(Object& parent) {
    constexpr float kRowHeight = 48;
    // The viewport is 304 less two margins of 16, or 272 high, which is 5.67 rows. Scrolled half a
    // row, it touches seven rows, so seven labels cover every position and the ten texts can share
    // them. A taller viewport or lower rows would need more labels.
    constexpr int kLabels = 7;
    Object& viewport = AddBox(AddInset(parent, "Well", Center(0, -420, {640, 304})).Self(), "Viewport", Fill({16, 16}));
    viewport.Add<ClipMask>();
    Object& content = AddBox(viewport, "TextList", Top(0, 0, {608, kRowHeight}));
    // With the pivot on its top edge the list hangs down from the top of the viewport instead of
    // straddling it.
    content.SetPivot({0.5f, 1});
    auto& list = content.Add<QZ::QZTextAlign>();
    list._texts = {"Drag this list up and down.",    "MoreGames: the promotion screen",
                   "Privacy: the consent panel",     "Share: the store page's address",
                   "Help: the help centre",          "Reward: asks the reward server",
                   "Video: the video channel",       "Social: the social page",
                   "Review: this game's store page", "Quit: the quit question"};
    // The labels all start empty and in the same place; spreading and filling them is left to the
    // list component.
    for (int i = 0; i < kLabels; ++i)
        list._txtLabels.emplace_back(
            AddLabel(content, "Line", Top(0, 0, {580, kRowHeight}), "", kBody.Aligned(Align::Left)));
}

}  // namespace

void BuildSampleScene(Object& scene) {
    using enum ButtonType;
    // The UiRoot is a temporary, but its canvas is a reference to an object in the scene, so it
    // can be used afterwards.
    Object& canvas = AddUiRoot(scene).canvas;
    AddStillSky(canvas, "Backing");
    Object& page = AddBox(canvas, "Page");
    auto& menu = page.Add<QZ::Mainmenu>();
    AddLabel(page, "Title", Center(0, 540, {640, 56}), "SDK SAMPLE", kTitle);
    menu._uuid = AddLabel(page, "_uuid", Center(0, 470, {640, 40}), "", kNumber);
    AddTextList(page);
    Object& privacy = AddGdprPanel(canvas);
    menu.QuitPopupObj = AddQuitPopup(canvas);
    menu.Popups = {privacy, menu.QuitPopupObj};

    const std::pair<std::string_view, ButtonType> kButtons[] = {
        {"MoreGames", MOREGAME},  {"Privacy", GDPR_POPUP}, {"Share", SHARE},          {"Help", HELP},
        {"Reward", REWARD},       {"Video", YOUTUBE_PAGE}, {"Social", FACEBOOK_PAGE}, {"Review", REVIEW},
        {"Quit", SHOW_QUIT_POPUP}};
    for (int i = 0; const auto& [label, type] : kButtons) {
        // Fills two columns from left to right and then downwards: button 3 is in column 1 of row
        // 1, at -164 + 328 = 164 and 350 - 116 = 234.
        const Vec2 place = Vec2(-164, 350) + Vec2(328 * (i % 2), -116 * (i / 2));
        // The privacy button is linked to the consent panel; the others all get the quit popup,
        // whatever their type.
        AddTestButton(page, label, Center(place.x, place.y, {312, 96}), type,
                      type == GDPR_POPUP ? &privacy : menu.QuitPopupObj.Get());
        ++i;
    }
}

}  // namespace qv
