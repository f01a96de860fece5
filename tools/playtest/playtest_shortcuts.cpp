/*
 * Takes the game straight to a scene, a stage, a board layout or a skill without playing up to it.
 * Play sets the globals that describe the stage and then relies on ChangeScene, which lets
 * start-up finish, picks a way to load and waits for the new scene to settle. SetBoard and Grant
 * work on a game that is already running and throw when there is none.
 */
#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/data/globals.h"
#include "game/board/game_quarn_manager.h"
#include "game/flow/game_manager.h"
#include "playtest/names.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "shooter/effects/effect_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "ui/play/ui_play.h"
#include "ui/play/ui_slot_page.h"
#include "ui/ui_manager.h"

namespace qv {
namespace {

// What the screens that are being skipped would have put right on the way out.
void LeaveAbruptly() {
    Time::SetScale(Globals.GameTimeScale);
    EffectManager::GetInstance().SetActiveEffect(true);
    Globals.IsPauseGame = false;
    Globals.IsChangeScene = true;
}

// Accepts 0, -1 and 2, 4, 8 and so on; 1, 6 and -2 are refused. The cast to unsigned is reached
// only for values of at least 2.
bool IsTileValue(int value) {
    return value == 0 || value == -1 || (value >= 2 && std::has_single_bit(static_cast<unsigned>(value)));
}

}  // namespace

// The start-up scene makes the managers, and would otherwise load its next scene over the one asked for.
void Playtest::FinishStartUp() {
    // Waits three seconds at most and returns in either case, at once if the splash scene is
    // already gone.
    WaitUntil([] { return Scenes::CurrentIndex() != Index(GameSceneTag::Splash); }, 3);
}

void Playtest::SettleScene() {
    constexpr float kFadeIn = 0.6f;
    Wait(kFadeIn);
}

void Playtest::ChangeScene(std::string_view name) {
    const std::optional<GameSceneTag> tag = SceneNamed(name);
    // The name is checked before any frame runs, so a misspelt scene leaves the game as it was.
    if (!tag && !Scenes::Exists(name)) throw PlaytestError(fmt::format("there is no scene \"{}\"", name));
    FinishStartUp();
    GameManager& game = GameManager::GetInstance();
    // Relies on the order of GameSceneTag: scenes before MoreGame, and those without a tag, are
    // loaded directly, while the rest go through the game manager below.
    if (!tag || *tag < GameSceneTag::MoreGame) {
        tag ? Scenes::Load(Index(*tag)) : Scenes::Load(name);
        return SettleScene();
    }
    LeaveAbruptly();
    // The callback starts the board that Globals.GameQuarnType holds when it runs, so Play has to
    // set that global before it comes here.
    game.ChangeScene(*tag, [&game, tag] {
        if (tag == GameSceneTag::Tutorial) game.Tutorial(Globals.GameQuarnType);
        if (tag == GameSceneTag::Play) game.GameStart(Globals.GameQuarnType);
    });
    SettleScene();
}

void Playtest::Play(Game_QuarnTypeTag board, int stage) {
    if (stage < 1 || stage > Globals.LastStageOf(board)) throw PlaytestError("that board has no such stage");
    Globals.GameQuarnType = board;
    Globals.StageNumber = stage;
    ChangeScene("Play");
    // Looks the field up anew on each test, because it may not exist yet in the first frames after
    // the scene change.
    const auto isReleased = [] { return CurrentField() && CurrentField()->IsStart.Value(); };
    if (!WaitUntil(isReleased)) throw PlaytestError("the formation was never released");
}

void Playtest::SetBoard(const std::vector<std::vector<int>>& rows) {
    Game_QuarnManager* board = CurrentBoard();
    if (!board) throw PlaytestError("there is no board");
    const int size = board->RowsQuarn;
    const auto fits = [size](const auto& row) {
        return std::ssize(row) == size && std::all_of(row.begin(), row.end(), IsTileValue);
    };
    // The whole layout is checked before a block is touched, so a refused one leaves the board
    // unchanged. The board is square: RowsQuarn is the length of the rows too.
    if (std::ssize(rows) != size || !std::all_of(rows.begin(), rows.end(), fits)) {
        throw PlaytestError(fmt::format("the board takes {0} rows of {0} values: 0, -1 or a power of two", size));
    }
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // The old block goes first, which leaves the cell empty for a 0 and free for a new
            // block otherwise.
            if (board->GetBlock(row, column)) board->RemoveBlock(row, column);
            if (rows[row][column] != 0) board->CreateNewBlock(rows[row][column], row, column);
        }
    }
}

void Playtest::Grant(SkillType skill) {
    // The UI is asked for its play screen only when a board exists; without one the result is null
    // and the call throws.
    const Ref<Ui_Play> display = CurrentBoard() ? GameManager::GetInstance().UiMgr().PlayUi : nullptr;
    if (!display) throw PlaytestError("no game is running");
    // Raises the slot page's own selection event, so the skill reaches whatever listens for a
    // choice made there.
    display->SlotPage->OnSelectSkill.Invoke(skill);
}

}  // namespace qv
