#include "content/scenes/menu_parts.h"

#include <fmt/format.h>

#include "ui/panels/ui_quit_panel.h"

namespace qv {

using namespace theme;

SpritePtr MenuSprite(std::string_view name) {
    return LoadSprite(fmt::format("Sprites/Ui/Main/{}", name));
}

Image& AddFighter(Object& parent, std::string name, float y) {
    return AddImage(parent, std::move(name), Center(0, y, {200, 200}), LoadSprite("Sprites/Object/Player/player_01"));
}

Image& AddExhaust(Image& fighter, std::string name) {
    return AddImage(fighter.Self(), std::move(name), Center(0, -128, {56, 88}), MenuSprite("fire_01"));
}

// The answers lie as on the pause page's quit panel, with the way out on the right.
QuitQuestion AddQuitQuestion(Object& parent, std::string name) {
    const auto [root, window] = AddPopup(parent, std::move(name), {656, 464});
    root.SetActive(false);
    root.Add<Ui_QuitPanel>();
    // Without a group of its own, a fade of the panel would take that of its first button.
    root.Add<CanvasGroup>();
    Text& question = AddLabel(window, "QuestionText", Top(0, 120, {576, 136}), "");
    Button& moreGames = AddButton(window, "MoreGamesBtn", Bottom(0, 196, {576, 88}), "MORE GAMES");
    Button& no = AddButton(window, "NoBtn", Bottom(-148, 88), "NO", ButtonColor::Steel);
    Button& yes = AddButton(window, "YesBtn", Bottom(148, 88), "YES", ButtonColor::Red);
    return {root, question, yes, no, moreGames};
}

}  // namespace qv
