// The game's side of scripts/bench.

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/reactive/timers.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "game/board/game_quarn_manager.h"
#include "measure.h"
#include "playtest/autoplay.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "playtest/temporary_folder.h"
#include "shooter/field/enemy_manager.h"
#include "shooter/field/game_skarn_manager.h"
#include "shooter/fighter/player.h"
#include "shooter/skills/skill_manager.h"

namespace qv::bench {
namespace {

// A late boss stage in an endless fever, with the laser running and a skill every second.
void StartBusiestPlay(Playtest& game) {
    UserData.PlayerLevel.fill(Globals.MaxFighterLevel);
    game.Play(Game_QuarnTypeTag::Game_6x6, 90);
    Every(CurrentField(), 1, [next = 0]() mutable {
        CurrentFighter()->IsFever.Force(true);
        CurrentFighter()->IsLaserBullet.Force(true);
        CurrentField()->SkillMgr->OnUsedSkill.Invoke(static_cast<SkillType>(next++ % Index(SkillType::BlockDestroy)));
    });
    Autoplay(game).Run(10);
}

// One frame of busiest play a call.
void MeasureDrawing(Playtest& game, benchmark::State& state) {
    TimeFrame(state, [&] {
        game.Frame();
        game.Draw();
    });
    state.counters["draw_calls"] = game.DrawCalls();
}

// A minute of play, timed on the main thread from one frame's end to the next. Drawn, a frame ends with its last pixel;
// the process's first drawn frame, which fills the atlas, is left to the first frame's own figure.
void MeasureMinute(Playtest& game, benchmark::State& state, bool drawn) {
    constexpr float kSeconds = 60;
    StartBusiestPlay(game);
    const int firstStage = Globals.StageNumber;
    double longest = 0;
    double total = 0;
    for (auto _ : state) {
        const double start = MainThreadTime();
        game.AfterFrame = [&, last = start, first = drawn]() mutable {
            if (drawn) {
                game.Draw();
                glFinish();
            }
            const double now = MainThreadTime();
            if (!std::exchange(first, false)) longest = std::max(longest, now - last);
            last = now;
        };
        Autoplay(game).Run(kSeconds);
        game.AfterFrame = {};
        total = MainThreadTime() - start;
    }
    state.counters["times_real_time"] = kSeconds * 1e3 / total;
    state.counters["longest_frame_ms"] = longest;
    state.counters["stages_started"] = Globals.StageNumber - firstStage;
}

// The campaign in one run, with every enemy shot down for the fighter and the iron swept off the board.
void MeasureCampaignMemory(Playtest& game, benchmark::State& state) {
    for (auto _ : state) {
        game.Play(Game_QuarnTypeTag::Game_4x4, 1);
        Every(CurrentField(), 0.2f, [] {
            CurrentBoard()->GetBlockArray()->ClearMatrix(Globals.MaxQuarnNumber);
            const auto enemies = CurrentField()->EnemyMgr->GetEnemyOfLife();
            if (!Globals.IsNextStageStop && !enemies.empty()) enemies.front()->Damaged(1e6f);
        });
        for (const auto stage : {50, 200}) {
            if (!game.WaitUntil([stage] { return Globals.StageNumber >= stage; }, 10000)) {
                state.SkipWithError("the run stalled");
                return;
            }
            state.counters["heap_mb_stage_" + std::to_string(stage)] =
                static_cast<double>(mallinfo2().uordblks) / (1 << 20);
        }
    }
}

}  // namespace
}  // namespace qv::bench

// Each measurement is meant to run alone (scripts/bench filters them), on a game that starts afresh. With "first-frame"
// it draws its first frame and ends, for timing from outside.
int main(int count, char** arguments) {
    using namespace qv;
    benchmark::Initialize(&count, arguments);
    const TemporaryFolder folder;
    Playtest game({.dataFolder = folder.path});
    if (count > 1 && std::string_view(arguments[1]) == "first-frame") {
        game.Draw();
        glFinish();
        // As the yardstick does, it ends at its first frame without taking the game down: that is no part of it.
        std::filesystem::remove_all(folder.path);
        std::_Exit(0);
    }
    bench::EachFrame(benchmark::RegisterBenchmark("drawing", [&game, busy = false](benchmark::State& state) mutable {
        if (!std::exchange(busy, true)) bench::StartBusiestPlay(game);
        bench::MeasureDrawing(game, state);
    }));
    for (const auto& [name, drawn] : {std::pair{"simulation", false}, std::pair{"drawn_play", true}}) {
        benchmark::RegisterBenchmark(name, [&game, drawn = drawn](benchmark::State& state) {
            bench::MeasureMinute(game, state, drawn);
        })->Iterations(1);
    }
    benchmark::RegisterBenchmark("campaign", [&](benchmark::State& state) {
        bench::MeasureCampaignMemory(game, state);
    })->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
