/*
 * Measures fully upgraded fighters on each board and judges whether the campaign stays beatable,
 * hard at its end, brisk and fair. Measure plays the stages in three passes and condenses them
 * into a Campaign. PrintCampaign prints that as a row, narrows the shared Verdicts and returns the
 * mean, which Upgraded compares between the fighters of one board.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "balance/report.h"
#include "foundation/data/globals.h"
#include "playtest/names.h"

namespace qv {
namespace {

// One fully upgraded fighter on one board.
struct Campaign {
    // Stages that withstood kPatience tries, in ascending order.
    std::vector<int> unbeaten;
    int mostTries = 0;
    Tally lastTen;
    // Of the sampled stages, shortest first.
    std::vector<float> seconds;
    float meanSeconds = 0;
};

Campaign Measure(const Workers& workers, int seeds, Game_QuarnTypeTag board, PlayerType fighter) {
    // Prime to five, so that the sample holds peaks, breathers and all between.
    constexpr int kSampleStep = 9;
    // The tries a stage gets before it counts as unbeaten. Such a stage also puts this number into
    // mostTries.
    constexpr int kPatience = 50;
    const Trial trial{board, 1, fighter, Globals.MaxFighterLevel, Globals.MaxSkillLevel};
    const int last = Globals.LastStageOf(board);
    Campaign campaign;

    int stage = 0;
    // Each series ends at its first clear, so its tries tell how many the stage needed.
    for (const Tally& tally : Play(workers, OverStages({trial, kPatience, true}, 1, last))) {
        // The tallies come in stage order from 1, so counting them gives the stage.
        ++stage;
        if (tally.clears == 0) campaign.unbeaten.push_back(stage);
        campaign.mostTries = std::max(campaign.mostTries, tally.tries);
    }
    // Both ends are included, which makes ten stages: with 10 seeds, 100 tries.
    campaign.lastTen = Sum(Play(workers, OverStages({trial, seeds}, last - 9, last)));
    // Samples stages 1, 10, 19 and so on. One without a clear has no time and is left out.
    for (const Tally& tally : Play(workers, OverStages({trial, seeds}, 1, last, kSampleStep))) {
        if (tally.clears > 0) campaign.seconds.push_back(tally.MeanSeconds());
    }
    // PrintCampaign reads the first, middle and last entry, so the list must not be empty. A lone
    // 0 also fails the test for briskness.
    if (campaign.seconds.empty()) campaign.seconds.push_back(0);
    std::sort(campaign.seconds.begin(), campaign.seconds.end());
    // Each sampled stage weighs the same, however often it was cleared.
    for (const float seconds : campaign.seconds)
        campaign.meanSeconds += seconds / static_cast<float>(campaign.seconds.size());
    return campaign;
}

// What the rows must show, gathered as they are printed.
struct Verdicts {
    bool isBeatable = true;
    bool isEndHard = true;
    bool isBrisk = true;
};

// Prints the fighter's row of the table, and returns its mean seconds.
float PrintCampaign(Game_QuarnTypeTag board, int fighter, const Campaign& campaign, Verdicts& verdicts) {
    const auto& [unbeaten, mostTries, lastTen, seconds, mean] = campaign;
    const int losses = lastTen.tries - lastTen.clears;
    // The mean of the two middle entries: of 4 values those at 1 and 2, of 5 the one at 2 twice.
    // This relies on the sorting in Measure.
    const float median = (seconds[(seconds.size() - 1) / 2] + seconds[seconds.size() / 2]) / 2;
    fmt::print("| {} | {} | {} | {} | {} of {} | {:.0f} s | {:.0f} s | {:.0f} s | {:.0f} s |\n", NameOf(board),
               fighter + 1, unbeaten.empty() ? "none" : fmt::format("{}", fmt::join(unbeaten, ", ")), mostTries, losses,
               lastTen.tries, seconds.front(), median, seconds.back(), mean);
    verdicts.isBeatable = verdicts.isBeatable && unbeaten.empty();
    // At least a fifth lost, in whole numbers: 20 losses of 100 just pass. One failing fighter
    // settles the verdict for all.
    verdicts.isEndHard = verdicts.isEndHard && losses * 5 >= lastTen.tries;
    verdicts.isBrisk = verdicts.isBrisk && median >= 20 && median <= 70;
    return mean;
}

}  // namespace

void Report::Upgraded() {
    fmt::print(
        "\n### Fully upgraded\n\nEvery stage is tried until it falls. Times are those of every ninth stage over {} "
        "seeds.\n\n",
        _seeds);
    fmt::print(
        "| Board | Fighter | Never cleared | Most tries needed | Lost in the last ten | Shortest | Median | Longest | "
        "Mean |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|\n");
    Verdicts verdicts;
    float widestRatio = 1;
    for (int i = 0; i < kCountOf<Game_QuarnTypeTag>; ++i) {
        const auto board = static_cast<Game_QuarnTypeTag>(i);
        std::vector<float> means;
        for (int fighter = 0; fighter < kPlayableFighters; ++fighter) {
            const Campaign campaign = Measure(_workers, _seeds, board, static_cast<PlayerType>(fighter));
            means.push_back(PrintCampaign(board, fighter, campaign, verdicts));
        }
        const auto [fastest, slowest] = std::minmax_element(means.begin(), means.end());
        // Fighters are compared within a board only, and the widest gap is kept. Means of 30 and
        // 45 s give 1.5, which still passes.
        widestRatio = std::max(widestRatio, *slowest / *fastest);
    }
    fmt::print("\n");
    Judge(verdicts.isBeatable, "each fighter can clear every stage of every board");
    Judge(verdicts.isEndHard, "the last ten stages cost each fighter at least one try in five");
    Judge(widestRatio <= 1.5f,
          fmt::format("no fighter is more than 1.5 times as fast as another (at most {:.2f})", widestRatio));
    Judge(verdicts.isBrisk, "the median cleared stage takes 20 to 70 s");
}

}  // namespace qv
