/*
 * Runs the game as a console program. The flags are parsed first and laid over the settings, then
 * one game takes the lines of standard input in turn, each answered before the next is read, until
 * the input ends.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/settings.h"
#include "platform/startup_error.h"
#include "playtest/playtest.h"
#include "playtest/protocol.h"
#include "playtest/temporary_folder.h"

namespace qv {
namespace {

// An empty string or list means that the flag was not given, and Serve then keeps the value it
// has.
struct Flags {
    Playtest::Options options;
    std::string settingsFile;
    std::vector<int> screen;
    std::string language;
    std::string country;
};

// CLI11 holds references to these fields and fills them in during the parse, so `flags` must
// outlive it.
void Declare(CLI::App& parser, Flags& flags) {
    parser.add_option("--data", flags.options.dataFolder, "Data folder (default: a temporary one)");
    parser.add_option("--settings", flags.settingsFile, "Settings file");
    parser.add_option("--seed", flags.options.seed, "Seed of all randomness");
    // 720x1280 is split into 720 and 1280. Exactly two numbers are taken, so Serve may read both
    // once the list is not empty.
    parser.add_option("--screen", flags.screen, "Screen size, WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 4096));
    parser.add_option("--fps", flags.options.fps, "Frames a second")->check(CLI::Range(20, 1000));
    parser.add_option("--language", flags.language, "The device's language, as ko or zh_TW");
    parser.add_option("--country", flags.country, "The device's network country, as DE");
}

void Serve(const Flags& flags) {
    // Declared before the game, so it is destroyed after it.
    const TemporaryFolder scratch;
    Playtest::Options options = flags.options;
    Settings& settings = options.settings;
    if (options.dataFolder.empty()) options.dataFolder = scratch.path;
    // Replaces the settings whole, so it must come before the single flags or they would be lost.
    if (!flags.settingsFile.empty()) settings = LoadSettings(flags.settingsFile);
    if (!flags.screen.empty()) settings.screen = {flags.screen[0], flags.screen[1]};
    if (!flags.language.empty()) settings.device.language = flags.language;
    if (!flags.country.empty()) settings.device.country = flags.country;

    Playtest game(options);
    // std::endl flushes, so a caller waiting on a pipe gets each answer at once.
    for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(game, line) << std::endl;
}

}  // namespace
}  // namespace qv

int main(int count, char** arguments) {
    CLI::App parser("The whole game on a simulated host. Reads one command a line; answers each with a line of JSON.");
    qv::Flags flags;
    qv::Declare(parser, flags);
    // Returns from main by itself on a bad flag or a call for help.
    CLI11_PARSE(parser, count, arguments);
    try {
        qv::Serve(flags);
    } catch (const qv::StartupError& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
