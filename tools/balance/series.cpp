/*
 * Turns trials into tallies: OverStages spreads one series over a range of stages, Play hands each
 * series to a worker as one job, and Sum merges the tallies.
 */
#include "balance/series.h"

namespace qv {
namespace {

Tally PlaySeries(Playtest& game, const Series& series) {
    Tally tally;
    while (tally.tries < series.tries && !(series.endsAtFirstClear && tally.clears > 0)) {
        // The try's number is its seed, so a repeated series meets the same seeds.
        const TrialOutcome outcome = PlayTrial(game, series.trial, tally.tries + 1);
        // Lost tries add no time, which keeps MeanSeconds to the cleared ones.
        tally += {1, outcome.isCleared, outcome.isCleared ? outcome.seconds : 0};
    }
    return tally;
}

}  // namespace

Tally& Tally::operator+=(const Tally& other) {
    tries += other.tries;
    clears += other.clears;
    clearedSeconds += other.clearedSeconds;
    return *this;
}

std::vector<Series> OverStages(Series series, int first, int last, int step) {
    std::vector<Series> all;
    // The parameter is a copy whose stage serves as the counter. The step must be positive.
    for (series.trial.stage = first; series.trial.stage <= last; series.trial.stage += step) all.push_back(series);
    return all;
}

std::vector<Tally> Play(const Workers& workers, const std::vector<Series>& all) {
    return workers.Map<Tally>(all.size(), [&all](Playtest& game, std::size_t i) { return PlaySeries(game, all[i]); });
}

Tally Sum(const std::vector<Tally>& tallies) {
    Tally sum;
    for (const Tally& tally : tallies) sum += tally;
    return sum;
}

}  // namespace qv
