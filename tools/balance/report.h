#pragma once

#include <string_view>

#include "balance/series.h"

namespace qv {

// Measures the campaign against its targets. Each section prints Markdown tables and a verdict on each of its targets.
class Report {
public:
    Report(const Workers& workers, int seeds) : _workers(workers), _seeds(seeds) {}

    void Beginner();
    void Idle();
    void Upgraded();
    void Economy();

    int Misses() const { return _misses; }

private:
    // Prints a table row of clears and seconds, and returns the tallies.
    std::vector<Tally> PrintRow(std::string_view title, const std::vector<Series>& all) const;
    void Judge(bool isMet, std::string_view target);

    Workers _workers;
    int _seeds;
    int _misses = 0;
};

}  // namespace qv
