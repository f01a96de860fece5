// The game's side of scripts/bench. The argument chooses the measurement.

#include <malloc.h>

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

void MeasureDrawing(Playtest& game) {
    StartBusiestPlay(game);
    int drawCalls = 0;
    MeasureFrames([&] {
        game.Frame();
        game.Draw();
        drawCalls = std::max(drawCalls, game.DrawCalls());
    });
    Report("draw_calls", drawCalls);
}

void MeasureSimulation(Playtest& game) {
    constexpr float kSeconds = 60;
    StartBusiestPlay(game);
    const int firstStage = Globals.StageNumber;
    const double start = MainThreadTime();
    double longest = 0;
    game.AfterFrame = [&longest, last = start]() mutable {
        const double now = MainThreadTime();
        longest = std::max(longest, now - std::exchange(last, now));
    };
    Autoplay(game).Run(kSeconds);
    game.AfterFrame = {};
    Report("times_real_time", kSeconds * 1e3 / (MainThreadTime() - start));
    Report("longest_frame_ms", longest);
    Report("stages_started", Globals.StageNumber - firstStage);
}

// The campaign in one run, with every enemy shot down for the fighter and the iron swept off the board.
void MeasureCampaignMemory(Playtest& game) {
    game.Play(Game_QuarnTypeTag::Game_4x4, 1);
    Every(CurrentField(), 0.2f, [] {
        CurrentBoard()->GetBlockArray()->ClearMatrix(Globals.MaxQuarnNumber);
        const auto enemies = CurrentField()->EnemyMgr->GetEnemyOfLife();
        if (!Globals.IsNextStageStop && !enemies.empty()) enemies.front()->Damaged(1e6f);
    });
    for (const auto& [stage, name] : {std::pair{50, "heap_mb_stage_50"}, std::pair{200, "heap_mb_stage_200"}}) {
        if (!game.WaitUntil([stage = stage] { return Globals.StageNumber >= stage; }, 10000))
            throw PlaytestError("the run stalled");
        Report(name, static_cast<double>(mallinfo2().uordblks) / (1 << 20));
    }
}

}  // namespace
}  // namespace qv::bench

int main(int count, char** arguments) {
    using namespace qv;
    const std::string_view what = count > 1 ? arguments[1] : "";
    const TemporaryFolder folder;
    Playtest game({.dataFolder = folder.path});
    if (what == "first-frame") {
        game.Draw();
        glFinish();
    }
    if (what == "drawing") bench::MeasureDrawing(game);
    if (what == "simulation") bench::MeasureSimulation(game);
    if (what == "campaign") bench::MeasureCampaignMemory(game);
}
