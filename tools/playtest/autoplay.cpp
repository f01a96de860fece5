/*
 * Plays in turns half a second apart until the time is up or the caller's condition holds. Each
 * turn lists the reachable buttons once, then tries in order a choice button, the hammer if it is
 * out, a skill, and last a swipe with perhaps a tap on the field. Between turns the game's own
 * WaitUntil passes the time.
 */
#include "playtest/autoplay.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "game/board/game_quarn_manager.h"
#include "playtest/names.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "shooter/field/enemy.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"

namespace qv {
namespace {

int CountOf(const Grid& grid, int value) {
    int count = 0;
    for (const auto& row : grid) count += static_cast<int>(std::count(row.begin(), row.end(), value));
    return count;
}

// A skill is saved for when the formation has come most of the way down.
bool IsFormationNear() {
    constexpr float kAlarmHeight = 1.7f;
    bool isNear = false;
    // One active enemy below the height is enough, so the flag is only ever raised.
    CurrentField()->Self().ForEachInChildren<Enemy>(
        Search::Active, [&isNear](const Enemy& enemy) { isNear = isNear || enemy.Position().y < kAlarmHeight; });
    return isNear;
}

}  // namespace

void Autoplay::Run(float seconds, const Condition& isDone) {
    constexpr double kTurnSeconds = 0.5;
    const double end = Time::UnscaledNow() + seconds;
    const auto isOver = [&] { return Time::UnscaledNow() >= end || (isDone && isDone()); };
    while (!isOver()) {
        const double nextTurn = Time::UnscaledNow() + kTurnSeconds;
        TakeTurn();
        // isOver is asked here too, so a condition met in mid-turn ends the run without waiting
        // out the half second.
        _game.WaitUntil([&] { return Time::UnscaledNow() >= nextTurn || isOver(); });
    }
}

void Autoplay::TakeTurn() {
    if (!CurrentBoard() || !CurrentFighter() || !CurrentFighter()->IsLife) return;
    // TapIfThere searches this list, so it must be fresh before the first tap. A successful tap on
    // a listed button ends the turn, so the list is not used again after the screen may have
    // changed.
    _buttons = ReachableButtons();
    if (TapIfThere("SelectBtn") || TapIfThere("SpaceShipImg")) return;

    const Grid grid = BoardValues();
    if (CurrentBoard()->IsOnEraseSkill) return Hammer(grid);
    if (UseSkill(grid)) return;
    if (const auto swipe = BestSwipe(grid)) _game.Swipe(*swipe);
    TapForDoubleShot();
}

bool Autoplay::TapIfThere(std::string_view name) {
    if (std::find(_buttons.begin(), _buttons.end(), name) == _buttons.end()) return false;
    _game.Tap(name);
    return true;
}

bool Autoplay::UseSkill(const Grid& grid) {
    // Iron is -1 and does not count as room: the block destroyer goes when at most one cell is 0,
    // wherever the formation is.
    if (CountOf(grid, 0) <= 1 && TapIfThere(NameOf(SkillType::BlockDestroy))) return true;
    if (!IsFormationNear()) return false;
    // Takes the first skill on offer, in tag order, among those numbered below BlockDestroy.
    for (int skill = 0; skill < Index(SkillType::BlockDestroy); ++skill) {
        if (TapIfThere(NameOf(static_cast<SkillType>(skill)))) return true;
    }
    return false;
}

// One tap a turn on the iron block, or else the smallest tile: the second tap strikes.
void Autoplay::Hammer(const Grid& grid) {
    std::optional<glm::ivec2> worst;
    for (int row = 0; row < std::ssize(grid); ++row) {
        for (int column = 0; column < std::ssize(grid); ++column) {
            const int tile = grid[row][column];
            // Iron, being -1, sorts below every numbered tile. The strict comparison keeps the
            // first of equals, so an unchanged board gives the same cell next turn, as the second
            // tap needs.
            if (tile != 0 && (!worst || tile < grid[worst->y][worst->x])) worst = {column, row};
        }
    }
    if (worst) _game.Tap(Camera::Main().WorldToScreen(CurrentBoard()->GetBackgroundBlockPosition(worst->y, worst->x)));
}

void Autoplay::TapForDoubleShot() {
    constexpr int kRichInAmmunition = 20;
    const Vec2 onTheField{0, 2.5f};
    if (CurrentFighter() && CurrentFighter()->MoveNum >= kRichInAmmunition)
        _game.Tap(Camera::Main().WorldToScreen(onTheField));
}

}  // namespace qv
