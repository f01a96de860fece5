/*
 * Builds the pause page together with the screens that its buttons lead to, and stores each of
 * them in the page's fields. The page and the quit question share one popup tree, while the other
 * screens are added to the canvas as its siblings. They are added after the page, so they cover it
 * when shown. Everything is built once and kept hidden, so opening a screen later is only a matter
 * of activating it.
 */
#include "content/scenes/pause_page.h"

#include "content/scenes/debug_screens.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/options_panel.h"
#include "content/scenes/upgrade_screens.h"
#include "content/theme/theme.h"
#include "platform/device.h"
#include "ui/debug/ui_debug.h"
#include "ui/panels/ui_option.h"
#include "ui/panels/ui_penelty_panel.h"
#include "ui/panels/ui_setting.h"
#include "ui/panels/ui_tutorial_panel.h"
#include "ui/ui_manager.h"
#include "ui/upgrade/ui_fighter_rotation.h"
#include "ui/upgrade/ui_shop.h"
#include "ui/upgrade/ui_skill.h"

namespace qv {

using namespace theme;

namespace {

// Two tiles 256 wide at -136 and 136 leave a gap of 16 and together span 528, the width of the
// long buttons above and below them.
void AddButtons(Ui_Setting& page, Object& window) {
    const Vec2 wide{528, 104};
    const Vec2 tile{256, 152};
    page._continueBtn = AddButton(window, "_continueBtn", Top(0, 204, wide), "CONTINUE", ButtonColor::Green);
    page._fighterBtn = AddTileButton(window, "_fighterBtn", Top(-136, 356, tile),
                                     LoadSprite("Sprites/Object/Player/player_01"), "FIGHTER");
    page._skillBtn = AddTileButton(window, "_skillBtn", Top(136, 356, tile), Icon("star"), "SKILL");
    page._shopBtn = AddTileButton(window, "_shopBtn", Top(-136, 524, tile), Icon("coin_pile"), "SHOP");
    page._optionBtn = AddTileButton(window, "_optionBtn", Top(136, 524, tile), Icon("gear"), "OPTION");
    // The fighter's picture is an object sprite and the other three are icons, so all four are
    // forced to one size. The four fields must be set by now, since each is dereferenced.
    for (const auto& button : {page._fighterBtn, page._skillBtn, page._shopBtn, page._optionBtn}) {
        IconOf(*button).Self().SetSize({72, 72});
    }
    page._exitBtn = AddButton(window, "_exitBtn", Top(0, 676, wide), "QUIT", ButtonColor::Red);
    page._debugBtn = AddIconButton(window, "_debugBtn", TopRight(88, 88), Icon("bug"));
    // The setting is read once, while the page is built; a later change to it does not show or
    // hide the button.
    page._debugBtn->SetActive(Device().settings.debug.enabled);
}

// The panel has its own hidden root inside the page's backing, so opening the page does not bring
// up the question, and hiding the page hides it too.
void AddQuitPanel(Object& page) {
    const auto [root, window] = AddPopup(page, "PeneltyPanel", {656, 360});
    root.SetActive(false);
    auto& panel = root.Add<Ui_PeneltyPanel>();
    AddLabel(window, "_proposeText", Top(0, 120, {576, 136}), "");
    panel.CancleBtn = AddButton(window, "CancleBtn", Bottom(-148, 88), "NO", ButtonColor::Steel);
    panel.OkBtn = AddButton(window, "OkBtn", Bottom(148, 88), "YES", ButtonColor::Red);
}

// Returns the same reference that it was given, so that a builder's result can be hidden and
// stored in one expression.
template <class Screen>
Screen& Hidden(Screen& screen) {
    screen.SetActive(false);
    return screen;
}

}  // namespace

Ui_Setting& BuildPausePage(const UiRoot& root) {
    const auto [backing, window] = AddPopup(root.canvas, "SettingPage", {624, 784});
    backing.Add<CanvasGroup>();
    auto& page = Hidden(backing.Add<Ui_Setting>());
    AddLabel(window, "Title", Top(0, 88, {360, 64}), "PAUSE", kTitle);
    AddButtons(page, window);
    AddQuitPanel(backing);

    page._optionUi = BuildOptionsPanel(root.canvas);
    page._optionUi->GdprBtn->SetActive(false);
    page._howToPlayUi = BuildHowToPlay(root.canvas);
    // The shop and skill builders return their screens active, because their own scenes use them
    // that way; here they have to be hidden.
    page._fighterUi = Hidden(BuildFighterScreen(root.canvas));
    page._skillUi = Hidden(BuildSkillScreen(root.canvas));
    page._shopUi = Hidden(BuildShopScreen(root.canvas));
    // The page and the manager share one debug screen.
    page._debugUi = root.manager.DebugUi = Hidden(BuildDebugScreen(root.canvas));
    return page;
}

}  // namespace qv
