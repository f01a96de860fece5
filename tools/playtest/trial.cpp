/*
 * Plays one stage under set conditions and reports how it ended. PlayTrial writes the upgrades
 * into UserData, StartRun seeds the luck and enters the stage, and then either idle waiting or
 * Autoplay runs until the stage is cleared or lost.
 */
#include "playtest/trial.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/data/user_data.h"
#include "game/flow/game_manager.h"
#include "playtest/autoplay.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "shooter/fighter/player.h"

namespace qv {

void StartRun(Playtest& game, Game_QuarnTypeTag board, int stage, int seed) {
    constexpr std::uint64_t kStreamsPerSeed = 1000;
    // Seed 2 on stage 7 gives stream 2007, so stages below 1000 never share a stream with another
    // seed. The first generator's output seeds the one that is used.
    Random() = Rng(Rng(seed * kStreamsPerSeed + stage).Next());
    Globals.Score = 0;
    GameManager::GetInstance().Combo = 0;
    game.Play(board, stage);
}

bool IsRunLost() {
    // A missing fighter counts as a loss too.
    return !CurrentFighter() || !CurrentFighter()->IsLife || GameManager::GetInstance().IsGameOver;
}

TrialOutcome PlayTrial(Playtest& game, const Trial& trial, int seed) {
    constexpr float kLimitSeconds = 600;
    UserData.PlayerType = trial.fighter;
    UserData.PlayerLevel.fill(trial.fighterLevel);
    UserData.SkillLevel.fill(trial.skillLevel);
    StartRun(game, trial.board, trial.stage, seed);

    const double start = Time::UnscaledNow();
    // Clearing shows as the stage number moving past the trial's own.
    const auto isCleared = [&trial] { return Globals.StageNumber > trial.stage; };
    const auto isOver = [&] { return isCleared() || IsRunLost(); };
    if (trial.isIdle) {
        game.WaitUntil(isOver, kLimitSeconds);
    } else {
        Autoplay(game).Run(kLimitSeconds, isOver);
    }
    // Reached without an outcome only when the time limit ran out.
    if (!isOver()) throw PlaytestError("the stage was neither cleared nor lost");
    return {.isCleared = isCleared(), .seconds = static_cast<float>(Time::UnscaledNow() - start)};
}

}  // namespace qv
