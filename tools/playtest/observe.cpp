/*
 * Looks at the running game on behalf of the player, the checks and the monkey. Board, field and
 * fighter are reached through the one manager; controls and texts are found by walking the active
 * objects under every root. Whether a control can be reached is settled by asking what a press at
 * a point would hit, so a covered one is left out. The pointers handed out are not owned by the
 * caller.
 */
#include "playtest/observe.h"

#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/pointer_router.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"

namespace qv {
namespace {

// Looking must not bring the manager into being, and is done every frame.
GameManager* ExistingGame() {
    // Kept between calls, so the tree is searched only while the Ref is empty.
    static Ref<GameManager> game;
    if (!game) game = World::Current().KeptRoot().FindInChildren<GameManager>();
    return game.Get();
}

template <class T>
std::vector<T*> AllActive() {
    std::vector<T*> all;
    for (const Object* root : World::Current().Roots()) {
        root->ForEachInChildren<T>(Search::Active, [&all](T& found) { all.push_back(&found); });
    }
    return all;
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2(0), Screen::Size()}.Contains(point);
}

// The centre, unless something covers just that.
std::optional<Vec2> PointOn(const PointerTarget& target) {
    const Rect box = ScreenRect(target.Self());
    // Fractions of the box, tried in this order: in a box at (100, 200) sized 80 by 40, the second
    // spot is (140, 234).
    for (const Vec2 spot : {Vec2(0.5f), Vec2(0.5f, 0.85f), Vec2(0.5f, 0.15f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f)}) {
        const Vec2 point = box.min + box.Size() * spot;
        // The press must land on this very target; another one on top, even a child, counts as
        // cover.
        if (IsOnScreen(point) && TargetAt(point) == &target) return point;
    }
    return std::nullopt;
}

bool IsVisible(const Text& text) {
    // One group with no alpha anywhere above the text hides it, however opaque the text itself is.
    for (const Object* object = &text.Self(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && group->Alpha <= 0) return false;
    }
    const Rect box = ScreenRect(text.Self());
    // A text scaled to no height cannot be seen, though its object is active.
    const bool isFlat = text.Self().WorldScale().y == 0;
    return text.IsVisible && text.Tint.a > 0 && !isFlat && box.Overlaps({Vec2(0), Screen::Size()});
}

}  // namespace

Game_QuarnManager* CurrentBoard() {
    Game_QuarnManager* board = ExistingGame() ? ExistingGame()->Game_QuarnMgr.Get() : nullptr;
    // A manager whose block array is not there yet counts as no board, so callers can go straight
    // to the blocks.
    return board && board->GetBlockArray() ? board : nullptr;
}

Game_SkarnManager* CurrentField() {
    return ExistingGame() ? ExistingGame()->Game_SkarnMgr.Get() : nullptr;
}

Player* CurrentFighter() {
    return CurrentField() ? CurrentField()->PlayerAirplane.Get() : nullptr;
}

std::vector<std::vector<int>> BoardValues() {
    const Game_QuarnManager* board = CurrentBoard();
    // The board is taken as square: the number of rows serves for the columns too.
    const int size = board ? board->RowsQuarn : 0;
    std::vector rows(size, std::vector(size, 0));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (const Block* tile = board->GetBlock(row, column)) rows[row][column] = tile->BlockData.Number;
        }
    }
    return rows;
}

std::optional<Vec2> ReachablePoint(std::string_view objectName) {
    for (const PointerTarget* target : AllActive<PointerTarget>()) {
        if (target->Self().Name != objectName) continue;
        // Several objects may share the name, so a covered one does not end the search. Whether
        // the control is interactable is not asked here, unlike in ReachableButtons.
        if (const auto point = PointOn(*target)) return point;
    }
    return std::nullopt;
}

std::vector<std::string> ReachableButtons() {
    std::vector<std::string> names;
    for (const PointerTarget* target : AllActive<PointerTarget>()) {
        // Controls that share a name are listed once each, so a name can appear twice.
        if (target->IsInteractable() && PointOn(*target)) names.push_back(target->Self().Name);
    }
    return names;
}

std::vector<Text*> VisibleTexts() {
    std::vector<Text*> texts = AllActive<Text>();
    std::erase_if(texts, [](const Text* text) { return !IsVisible(*text); });
    return texts;
}

std::vector<std::string> VisibleWords() {
    std::vector<std::string> words;
    for (Text* text : VisibleTexts()) words.push_back(text->PlainText());
    std::erase(words, "");
    return words;
}

}  // namespace qv
