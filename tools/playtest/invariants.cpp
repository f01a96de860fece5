/*
 * Throws at the first rule of the game found broken. What may be wrong for a moment is timed with
 * a Spell, and stillness is told by comparing with a value kept from an earlier check, so Check
 * has to run once a frame for the seconds to add up. The root of the current scene is held to
 * notice a new one, and each new visit to the main menu has its objects and tasks counted against
 * the first visit.
 */
#include "playtest/invariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "playtest/names.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "services/ads/ads_manager.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "ui/play/ui_bullet.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_slot_page.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

void Require(bool holds, std::string_view breach) {
    if (!holds)
        throw PlaytestError(fmt::format("{} ({} at {:.2f} s)", breach, CurrentSceneName(), Time::UnscaledNow()));
}

// Both ends are allowed, and an empty span passes.
bool AllWithin(std::span<const int> values, int lowest, int highest) {
    return std::all_of(values.begin(), values.end(), [=](int value) { return value >= lowest && value <= highest; });
}

// Asking for the board first means that a manager already exists when GetInstance is called. A
// display that is not null therefore also means a built board.
Ui_Play* Display() {
    return CurrentBoard() ? GameManager::GetInstance().UiMgr().PlayUi.Get() : nullptr;
}

// Counts the object itself and everything below it.
long CountObjects(const Object& object) {
    long count = 1;
    for (const Object* child : object.Children()) count += CountObjects(*child);
    return count;
}

void CheckSavedValues() {
    Require(UserData.Money >= 0 && UserData.Money <= kMaxMoney, "the wallet is out of range");
    Require(Index(UserData.PlayerType) < kPlayableFighters, "the chosen fighter cannot be flown");
    Require(AllWithin(UserData.PlayerLevel, 1, Globals.MaxFighterLevel), "a fighter's level is out of range");
    Require(AllWithin(UserData.SkillLevel, 1, Globals.MaxSkillLevel), "a skill's level is out of range");
    // The furthest stage may be one past the final one.
    Require(AllWithin(UserData.ClearStage, 1, Globals.FinalStage + 1), "a furthest stage is out of range");
}

void CheckAmmunition() {
    if (!Display()) return;
    constexpr int kWorthOfLevel[] = {0, 1, 10, 100, 1000};
    int shown = 0;
    // An icon's level picks its worth: icons of levels 3, 3 and 1 show 100 + 100 + 1 = 201.
    for (const auto& [icon, level] : Display()->BulletUi->BulletImg) shown += kWorthOfLevel[level];
    Require(shown == CurrentFighter()->MoveNum, "the ammunition icons differ from the fighter's ammunition");
}

}  // namespace

void Invariants::Check() {
    CheckSavedValues();
    CheckAmmunition();
    CheckTiles();
    CheckFormation();
    // Must come before _scene is replaced below: it has to see the old scene dead once, or the
    // time in one scene would run on into the next.
    CheckWayOn();
    // Past this point only in the first check of a new scene, so the menu is counted once a visit.
    if (_scene.IsAlive()) return;
    _scene = World::Current().SceneRoot();
    if (Scenes::CurrentIndex() == Index(GameSceneTag::Main)) CheckGrowth();
}

// Tiles may be on their way, but not at rest outside their cells.
void Invariants::CheckTiles() {
    const Game_QuarnManager* board = CurrentBoard();
    float distance = 0;
    for (int row = 0; board && row < board->RowsQuarn; ++row) {
        for (int column = 0; column < board->ColumnsQuarn; ++column) {
            const Block* tile = board->GetBlock(row, column);
            if (!tile) continue;
            Require(tile->IsActiveSelf(), "a tile on the board is hidden");
            // Depth is left out. Without a board the sum stays 0, which breaks the spell.
            distance += glm::length(Vec2(tile->Position() - board->GetBackgroundBlockPosition(row, column)));
        }
    }
    // A sum equal to the last one noted means that nothing is moving; tiles on their way change it
    // from frame to frame. The exchange runs only for sums above 0.01, so tiles at home leave the
    // noted value alone.
    const bool isAstray = distance > 0.01f && distance == std::exchange(_lastStrayDistance, distance);
    Require(_tilesAstray.Extend(isAstray, Time::Delta()) < 0.3f, "a tile rests outside its cell");
}

void Invariants::CheckFormation() {
    if (!Display() || Scenes::CurrentIndex() != Index(GameSceneTag::Play)) return;
    EnemyManager& formation = *CurrentField()->EnemyMgr;
    // The two ends of row 0 stand for the whole formation. Each must be between the side edges and
    // in the upper half of the view, whose middle is 0.
    for (const int column : {0, Globals.EnemyX - 1}) {
        const Vec3 corner = formation.GetEnemyArrayPos(0, column);
        Require(std::abs(corner.x) < Globals.CameraWidth / 2 && corner.y > 0 && corner.y < Globals.CameraHeight / 2,
                "the formation has left the screen");
    }

    constexpr float kLongestWait = 15;
    // Here the player may take any time, so standing still does not count.
    const bool waitsForPlayer = Globals.IsPauseGame || GameManager::GetInstance().IsGameOver ||
                                Display()->SlotPage->IsActiveSelf() || CurrentBoard()->IsOnEraseSkill;
    const bool isHeld = Globals.IsChangeScene || formation.FrozenTimer.IsUpdate || formation.ReverseTimer.IsUpdate;
    // The position is noted even while paused or held, so the comparison is always with the check
    // before.
    const bool isStill = formation.Position() == std::exchange(_lastFormationPosition, formation.Position());
    // Unscaled time, so a stage stopped by its time scale is caught as well.
    const float stillFor = _formationStill.Extend(isStill && !waitsForPlayer && !isHeld, Time::UnscaledDelta());
    Require(stillFor < kLongestWait, "a live stage has stopped moving");
}

void Invariants::CheckWayOn() {
    constexpr float kLongestSceneChange = 10;
    constexpr float kLongestStay = 3600;
    // A scene change may wait behind an advert for as long as the advert shows.
    const bool isChanging = Globals.IsChangeScene && !AdsManager::GetInstance().IsShowAds;
    Require(_changingScene.Extend(isChanging, Time::UnscaledDelta()) < kLongestSceneChange,
            "a scene change never ends");
    Require(_sameScene.Extend(_scene.IsAlive(), Time::UnscaledDelta()) < kLongestStay, "no input leads on");
}

// The effect pools may still grow to the size of the busiest moment, each new copy with its few subscriptions.
void Invariants::CheckGrowth() {
    constexpr long kTasksPerPooledObject = 6;
    constexpr long kPendingTasks = 400;
    constexpr long kLargestPools = 5000;
    const Census now{CountObjects(World::Current().SceneRoot()), CountObjects(World::Current().KeptRoot()),
                     static_cast<long>(Task::Count())};
    // The first visit is its own measure, so it passes.
    if (!_firstMenuVisit) _firstMenuVisit = now;
    // Never below 0, so a shrunken pool does not cut the allowance for tasks.
    const long newlyPooled = std::max(now.keptObjects - _firstMenuVisit->keptObjects, 0L);
    // A tenth more is allowed, rounded down: 205 objects at first allow 225.
    Require(now.sceneObjects <= _firstMenuVisit->sceneObjects + _firstMenuVisit->sceneObjects / 10, "the menu grows");
    Require(newlyPooled < kLargestPools, "objects pile up");
    // With 50 newly pooled objects there may be 50 * 6 + 400 = 700 more tasks than at first.
    Require(now.tasks <= _firstMenuVisit->tasks + newlyPooled * kTasksPerPooledObject + kPendingTasks,
            "subscriptions or tweens pile up");
}

}  // namespace qv
