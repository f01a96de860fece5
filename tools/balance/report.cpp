/*
 * Measures new, idle and long-term play, prints the results as Markdown and judges them. Beginner
 * and Idle spread trials over stages and have them played as series, whereas Economy plays whole
 * careers. Each section prints its tables first and then passes its conditions to Judge, which
 * counts the misses for the exit code.
 */
#include "balance/report.h"

#include <fmt/format.h>

#include <algorithm>

#include "balance/career.h"
#include "foundation/data/globals.h"
#include "playtest/names.h"

namespace qv {
namespace {

using enum Game_QuarnTypeTag;

// The columns come from the series, so the rows below must cover the same stages in the same
// order.
void PrintStageHeader(const std::vector<Series>& all) {
    fmt::print("\n| Stage |");
    for (const Series& series : all) fmt::print(" {} |", series.trial.stage);
    fmt::print("\n|---|");
    for (std::size_t i = 0; i < all.size(); ++i) fmt::print("---|");
    fmt::print("\n");
}

bool AllReach(const std::vector<Tally>& tallies, int clearsInTen) {
    // Multiplied out to stay in whole numbers. For 9 in ten, 10 tries need 9 clears (90 >= 90) and
    // 15 tries need 14 (140 >= 135).
    return std::all_of(tallies.begin(), tallies.end(),
                       [=](const Tally& one) { return one.clears * 10 >= clearsInTen * one.tries; });
}

}  // namespace

std::vector<Tally> Report::PrintRow(std::string_view title, const std::vector<Series>& all) const {
    const std::vector<Tally> tallies = Play(_workers, all);
    fmt::print("| {} |", title);
    for (const Tally& tally : tallies) {
        // The mean is left out where nothing was cleared, as there is no time to average.
        fmt::print(" {}{} |", tally.clears, tally.clears > 0 ? fmt::format(" ({:.0f} s)", tally.MeanSeconds()) : "");
    }
    fmt::print("\n");
    return tallies;
}

void Report::Judge(bool isMet, std::string_view target) {
    fmt::print("- {}: {}\n", isMet ? "Met" : "**Missed**", target);
    _misses += isMet ? 0 : 1;
}

void Report::Beginner() {
    constexpr int kWall = 60;
    const auto opening = [this](Game_QuarnTypeTag board) { return OverStages({{board}, _seeds}, 1, 10); };
    // Stages 20, 25 and so on to 60. The step has to land on kWall, because back() is read below
    // as the tally of that stage.
    const auto later = [this](Game_QuarnTypeTag board) { return OverStages({{board}, _seeds}, 20, kWall, 5); };
    const auto bosses = OverStages({{.board = Game_6x6, .fighterLevel = 4}, _seeds}, 1, 5);

    fmt::print("\n### Without upgrades\n\nClears in {} tries, and their mean time.\n", _seeds);
    // One header serves both boards, since `opening` gives them the same stages.
    PrintStageHeader(opening(Game_5x5));
    const auto openingOnFive = PrintRow("5x5", opening(Game_5x5));
    const auto openingOnFour = PrintRow("4x4", opening(Game_4x4));
    PrintStageHeader(later(Game_5x5));
    const Tally wallOnFive = PrintRow("5x5", later(Game_5x5)).back();
    const Tally wallOnFour = PrintRow("4x4", later(Game_4x4)).back();
    PrintStageHeader(bosses);
    const Tally firstBoss = PrintRow("6x6, fighter at level 4", bosses).front();

    fmt::print("\n");
    Judge(AllReach(openingOnFive, 9), "each of stages 1 to 10 falls in 9 of 10 tries on 5x5");
    Judge(AllReach(openingOnFour, 7), "each of stages 1 to 10 falls in 7 of 10 tries on 4x4");
    // The better of the two boards counts, and exactly half is too many: of 10 tries, 4 clears
    // pass (8 < 10) and 5 do not.
    Judge(std::max(wallOnFive.clears, wallOnFour.clears) * 2 < _seeds, "most tries at stage 60 fail");
    // A strict majority again, so 10 tries need 6 clears.
    Judge(firstBoss.clears * 2 > _seeds, "the first 6x6 stage falls to a level-4 fighter");
}

// Later stages have more hit points and no more free ammunition.
void Report::Idle() {
    constexpr int kStages = 20;
    fmt::print("\n### Doing nothing\n\nClears in {} tries at each of stages 1 to {}.\n\n", _seeds, kStages);
    fmt::print("| Board | Without upgrades | Fully upgraded |\n|---|---|---|\n");
    const auto clearsOf = [this](const Trial& trial) {
        // Adds up all 20 stages, so with 10 seeds the count is out of 200.
        return Sum(Play(_workers, OverStages({trial, _seeds}, 1, kStages))).clears;
    };
    int plainClears = 0;
    for (const auto board : {Game_4x4, Game_5x5, Game_6x6}) {
        const int plain = clearsOf({.board = board, .isIdle = true});
        // The 1 only fills the stage's place; OverStages overwrites it.
        const int upgraded =
            clearsOf({board, 1, PlayerType::Player1, Globals.MaxFighterLevel, Globals.MaxSkillLevel, true});
        fmt::print("| {0} | {1} of {3} | {2} of {3} |\n", NameOf(board), plain, upgraded, kStages * _seeds);
        // Only the clears without upgrades are judged; the upgraded ones are just shown.
        plainClears += plain;
    }
    fmt::print("\n");
    Judge(plainClears == 0, "without upgrades, a player who does nothing always loses");
}

void Report::Economy() {
    // Jobs count from 0 and seeds from 1. The results keep the order of the jobs, so the counter
    // in the loop below names the right seed.
    const auto careers = _workers.Map<Career>(
        _seeds, [](Playtest& game, std::size_t i) { return PlayCareer(game, static_cast<int>(i) + 1); });
    fmt::print("\n### From a new save to the last stage\n\nTimes are minutes of play.\n\n");
    fmt::print(
        "| Seed | First level affordable | Longest wait | Stages | Time | Runs | Fighter level | Skill levels |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    bool isFirstLevelSoon = true;
    bool isSteady = true;
    int seed = 0;
    for (const Career& career : careers) {
        fmt::print("| {} | {:.1f} | {:.0f} | {} | {:.0f} | {} | {} | {} |\n", ++seed, career.firstLevelMinutes,
                   career.longestWaitMinutes, career.stagesCleared, career.minutes, career.runs, career.fighterLevel,
                   career.skillLevels);
        // Zero means that the price was never reached, which would otherwise pass as very soon.
        isFirstLevelSoon = isFirstLevelSoon && career.firstLevelMinutes > 0 && career.firstLevelMinutes <= 10;
        isSteady = isSteady && career.longestWaitMinutes <= 30;
    }
    fmt::print("\n");
    Judge(isFirstLevelSoon, "the first fighter level is affordable within ten minutes");
    Judge(isSteady, "never half an hour without a new stage or a level-up");
}

}  // namespace qv
