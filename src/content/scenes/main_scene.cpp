/*
 * Builds the main menu in layers that Ui_Main ties together: title sprites in the world, the
 * fighter on a canvas one step below the screen's order, the menu's canvas with its buttons and
 * popups, and a canvas one step above for the pages. BuildMainScene makes the UI root and adds
 * Ui_Main first, because the helpers store the objects they make in its fields. Sizes that depend
 * on the display are taken from the canvas at build time.
 */
#include <fmt/format.h>

#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/options_panel.h"
#include "content/scenes/ui_root.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas_group.h"
#include "platform/device.h"
#include "ui/menu/ui_main.h"
#include "ui/menu/ui_stage_select.h"
#include "ui/panels/ui_option.h"
#include "ui/panels/ui_popup.h"
#include "ui/panels/ui_tutorial_panel.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

using namespace theme;

// The title lies in the world, scaled so that its pixels are as large as the canvas's.
void AddTitle(Object& root, Vec2 canvasSize, Ui_Main& menu) {
    constexpr float kPixelsPerUnit = 128;
    // Static, so the lambda below can pass it on by reference without capturing it.
    static constexpr int kSortingOrder = 10;
    constexpr float kLogoY = 384;
    Object& title = root.AddChild("TitleObj");
    // A canvas twice the design height halves the title. Positions go in as pixels and are divided
    // by 128, so the logo at 384 stands 3 units up before this scale.
    title.SetLocalScale(kDesignSize.y / canvasSize.y);
    const auto add = [&title](const char* sprite, Vec2 position) -> Object& {
        Object& object = title.AddChild(sprite);
        object.SetLocalPosition({position / kPixelsPerUnit, 0});
        object.Add<SpriteRenderer>(MenuSprite(sprite), kSortingOrder);
        return object;
    };
    const float horizonScale = std::max(1.0f, canvasSize.x / 960);
    // The picture is enlarged but not shrunk: a canvas 1200 wide scales it by 1.25, one of 960 or
    // less by 1. Its centre is 200 scaled pixels above the lower edge, so at 1200 by 1280 it lies
    // at 250 - 640 = -390.
    add("horizon", {0, 200 * horizonScale - canvasSize.y / 2}).SetLocalScale(horizonScale);
    add("logo", {0, kLogoY});
    // Starts two canvas widths to the left, far outside the view.
    menu.TitleFlashObj = add("logo_streak", {-canvasSize.x * 2, kLogoY});
    menu.TitleObj = title;
}

void AddPlayer(Object& root, Ui_Main& menu) {
    Object& canvas = AddCanvas(root, "PlayerObj", kScreenSortingOrder - 1).Self();
    canvas.Add<CanvasGroup>();
    Image& fighter = AddFighter(canvas, "PlayerImage", 132);
    // The picture is its own target graphic, so the fighter itself can be pressed. No listener is
    // added here.
    fighter.Self().Add<Button>().TargetGraphic = fighter;
    menu.PlayerObj = canvas;
    menu.PlayerImage = fighter;
    menu.PlayerFireImage = AddExhaust(fighter, "PlayerFireImage");
    menu.PlayerFireImage->SetActive(false);
}

struct BoardButton {
    const char* name;
    const char* label;
    const char* size;
    const char* enemy;
    ButtonColor color;
};

void AddBoardButton(Object& parent, const BoardButton& board, float y) {
    Object& face = *AddBlankButton(parent, board.name, Center(0, y, {528, 112}), board.color).Face;
    AddImage(face, "Icon", Left(60, 0, {60, 60}), nullptr)
        .Self()
        .Add<Animator>(LoadClip(fmt::format("Animation/Enemy/{}", board.enemy)));
    AddLabel(face, "Label", Center(0, 0), board.label, kHeading.Sized(40));
    AddLabel(face, "Size", Right(64, 0), board.size, kNumber.Colored(kGold));
}

// Returns the box alone; no button is handed out singly, so their names are what tells them apart.
// The board buttons are 112 high and 128 apart, the tiles 162 wide and 170 apart.
Object& AddMainButtons(Object& canvas) {
    Object& box = AddBox(canvas, "MainBtnParentObject");
    AddBoardButton(box, {"EasyBtn", "EASY", "5x5", "enemy_1_white", ButtonColor::Green}, -60);
    AddBoardButton(box, {"NormalBtn", "NORMAL", "4x4", "enemy_2_white", ButtonColor::Blue}, -188);
    AddBoardButton(box, {"HardBtn", "HARD", "6x6", "enemy_4_white", ButtonColor::Red}, -316);

    const auto addTile = [&box](const char* name, float x, SpritePtr icon, const char* label) -> Button& {
        return AddTileButton(box, name, Bottom(x, 116, {162, 144}), std::move(icon), label);
    };
    const Button& fighter = addTile("FighterBtns", -255, LoadSprite("Sprites/Object/Player/player_01"), "FIGHTER");
    // This picture is not one of the icons, so its size is set by hand.
    IconOf(fighter).Self().SetSize({75, 75});
    addTile("SkillBtn", -85, Icon("star"), "SKILL");
    addTile("ShopBtn", 85, Icon("coin_pile"), "SHOP");
    addTile("OptionBtn", 255, Icon("gear"), "OPTION");
    AddIconButton(box, "MoreGamesMenuBtn", TopLeft(64, 64), Icon("more_games"));
    return box;
}

void AddSmallButtons(Object& canvas, Ui_Main& menu) {
    menu.HowToPlayBtn = AddIconButton(canvas, "HowToPlayBtn", TopRight(64, 64), Icon("question"));
    menu.AchievementBtn = AddIconButton(canvas, "AchievementBtn", TopRight(160, 64), Icon("medal"));
    menu.TestBtn = AddIconButton(canvas, "TestBtn", TopLeft(160, 64), Icon("bug"));
    // The setting is read once, as the scene is built.
    menu.TestBtn->SetActive(Device().settings.debug.enabled);
}

void AddPopups(Object& canvas, Ui_Main& menu) {
    menu.TutorialPanel = BuildHowToPlay(canvas);
    const QuitQuestion quit = AddQuitQuestion(canvas, "QuitQuestionObj");
    menu.QuitQuestionObj = quit.root;
    menu.QuestionText = quit.question;
    menu.YesBtn = quit.yes;
    menu.NoBtn = quit.no;
    menu.MoreGamesBtn = quit.moreGames;

    // Its message sets its own, small, sizes; the zoom draws them at the body's, where the pixel face is whole.
    constexpr float kRewardZoom = 32.0f / 23;
    menu.TavrinRewardPopup = AddMessagePopup(canvas, "TavrinRewardPopup", {600, 340});
    menu.TavrinRewardPopup->PopupText->FontSize = 23;
    menu.TavrinRewardPopup->PopupText->Self().SetLocalScale(kRewardZoom);
    // The box is divided by the zoom, to about 374 by 187, so that it is drawn at 520 by 260, just
    // as the size 23 is drawn at 32.
    Put(menu.TavrinRewardPopup->PopupText->Self(), Center(0, 0, Vec2(520, 260) / kRewardZoom));
}

}  // namespace

void BuildMainScene(Object& scene) {
    AddBackdrop();
    const auto [manager, canvas] = AddUiRoot(scene);
    Object& root = manager.Self();
    auto& menu = canvas.Add<Ui_Main>();
    manager.MainUi = menu;
    AddTitle(root, canvas.Size(), menu);
    AddPlayer(root, menu);
    menu.MainBtnParentObject = AddMainButtons(canvas);
    AddSmallButtons(canvas, menu);

    // These two show while the menu's own canvas is hidden.
    Object& pages = AddCanvas(root, "Pages", kScreenSortingOrder + 1).Self();
    menu.StagePanel = BuildStagePanel(pages);
    menu.OptionPanel = BuildOptionsPanel(canvas, &pages);
    // Last onto the canvas, to lie over the menu's buttons.
    AddPopups(canvas, menu);
}

}  // namespace qv
