/*
 * Builds the page that shows other games: a sky with a title, a grid of game tiles and the close,
 * MORE and START buttons. The buttons are made by AddMoreButton, which puts a MoreButton on each,
 * sets its type and forwards the press to it. QZ::UIMoregames on the canvas receives the tiles and
 * the pictures of the other buttons.
 */
#include "content/scenes/sdk_scenes.h"
#include "content/scenes/ui_root.h"
#include "content/theme/theme.h"
#include "services/sdk/ui_moregames.h"

namespace qv {
namespace {

using namespace theme;
using QZ::MoreButton;

// What it shows is a stand-in for the picture that the publisher's list brings.
MoreButton& AddMoreButton(Object& parent, std::string name, const Place& place, MoreButton::Type type,
                          SpritePtr standIn) {
    Button& button = AddImageButton(parent, std::move(name), place, std::move(standIn));
    auto& more = button.Self().Add<MoreButton>();
    more._type = type;
    // The component is both the listener's owner and what it calls; it sits on the pressed
    // button's own object.
    button.OnClick.AddListener(more, [&more] { more.OnClick(); });
    return more;
}

Image& AddCaptioned(Object& parent, std::string name, const Place& place, MoreButton::Type type, std::string_view look,
                    std::string_view caption) {
    Object& button = AddMoreButton(parent, std::move(name), place, type, ThemeSprite(look)).Self();
    AddLabel(button, "Caption", Fill({12, 12}), caption, kHeading);
    // The picture lies on the button's own object and the caption on a child, so changing the one
    // leaves the other as it is.
    return *button.Get<Image>();
}

MoreButton& AddGame(Object& grid, int number) {
    constexpr Vec2 kSize = QZ::UIMoregames::kGameSize;
    MoreButton& game = AddMoreButton(grid, "Game" + std::to_string(number), Center(0, 0, kSize), MoreButton::Type::GAME,
                                     ThemeSprite("slot"));
    // The button's own picture is made invisible; what shows is the three images added below it.
    game.Self().Get<Image>()->Tint = kTransparent;
    game._imgShadow = AddImage(game.Self(), "_imgShadow", Center(0, 0, kSize), ThemeSprite("slot"));
    game._imgIcon = AddImage(game.Self(), "_imgIcon", Center(0, 0, {96, 96}), Icon("more_games"));
    game._imgGotIt = AddImage(game.Self(), "_imgGotIt", Center(0, 0), ThemeSprite("toggle_tick"));
    return game;
}

}  // namespace

void BuildMoreGamesScene(Object& scene) {
    using enum MoreButton::Type;
    Object& canvas = AddUiRoot(scene).canvas;
    auto& screen = canvas.Add<QZ::UIMoregames>();
    screen.BackgroundImg = AddStillSky(canvas, "BackgroundImg");
    AddLabel(screen.BackgroundImg->Self(), "Title", Top(0, 120, {480, 56}), "MORE GAMES", kTitle);
    Object& grid = AddBox(canvas, "Grid", Center(0, 20));
    screen.ButtonPitch = {212, 212};
    // The tiles are numbered from 1 and all start in the middle of the grid; ButtonPitch is the
    // only spacing given here.
    for (int i = 0; i < QZ::MoreManager::kShownGames; ++i) screen._moreBtns[i] = AddGame(grid, i + 1);
    // It has the type START, as the green button below does.
    Object& close = AddMoreButton(canvas, "CloseBtn", TopRight(64, 64, QZ::UIMoregames::kCloseButtonSize), START,
                                  ThemeSprite("button_red"))
                        .Self();
    AddImage(close, "Caption", Center(0, 4, {48, 48}), Icon("close"));
    screen.CloseImg = *close.Get<Image>();
    constexpr Vec2 kWide = QZ::UIMoregames::kWideButtonSize;
    screen.MoreImg = AddCaptioned(canvas, "MoreBtn", Bottom(-164, 120, kWide), MORE, "button_blue", "MORE");
    screen.StartImg = AddCaptioned(canvas, "StartBtn", Bottom(164, 120, kWide), START, "button_green", "START");
}

}  // namespace qv
