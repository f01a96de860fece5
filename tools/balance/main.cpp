/*
 * Turns the command line into a report on standard output and an exit code. The chosen sections
 * run in the order of the list, on one Report that adds up their missed targets. The code is 0
 * when all targets are met, 1 when one is missed and 2 when a playtest fails.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "balance/report.h"
#include "playtest/playtest.h"

int main(int count, char** arguments) {
    using qv::Report;
    const std::map<std::string, void (Report::*)()> kSections{{"beginner", &Report::Beginner},
                                                              {"idle", &Report::Idle},
                                                              {"upgraded", &Report::Upgraded},
                                                              {"economy", &Report::Economy}};
    // A list of its own, since the map would sort the sections by name.
    std::vector<std::string> sections{"beginner", "idle", "upgraded", "economy"};
    // The core count may be reported as 0 when it is unknown.
    qv::Workers workers{.processes = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};
    int seeds = 10;

    CLI::App parser(
        "Measures the campaign with the simulated player, and prints Markdown. Fails when a target is missed.");
    parser.add_option("sections", sections, "What to measure (default: everything)")->check(CLI::IsMember(kSections));
    parser.add_option("--seeds", seeds, "Tries at each stage")->check(CLI::Range(1, 1000));
    parser.add_option("--jobs", workers.processes, "Processes at once (default: one for each core)")
        ->check(CLI::Range(1, 1000));
    parser.add_option("--fps", workers.fps, "Frames a second")->check(CLI::Range(20, 1000));
    CLI11_PARSE(parser, count, arguments);

    try {
        Report report(workers, seeds);
        // The parser admits only keys of the map, so at() finds each one.
        for (const std::string& section : sections) (report.*kSections.at(section))();
        return report.Misses() == 0 ? 0 : 1;
    } catch (const qv::PlaytestError& error) {
        fmt::print(stderr, "balance: {}\n", error.what());
        return 2;
    }
}
