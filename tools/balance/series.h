#pragma once

#include <vector>

#include "balance/workers.h"
#include "playtest/trial.h"

namespace qv {

// A trial played over the seeds 1 to `tries`.
struct Series {
    Trial trial;
    int tries = 10;
    bool endsAtFirstClear = false;
};

struct Tally {
    int tries = 0;
    int clears = 0;
    float clearedSeconds = 0;

    float MeanSeconds() const { return clears > 0 ? clearedSeconds / static_cast<float>(clears) : 0; }
    Tally& operator+=(const Tally& other);
};

// The same series for the stages `first`, `first + step`... up to `last`.
std::vector<Series> OverStages(Series series, int first, int last, int step = 1);

std::vector<Tally> Play(const Workers& workers, const std::vector<Series>& all);
Tally Sum(const std::vector<Tally>& tallies);

}  // namespace qv
