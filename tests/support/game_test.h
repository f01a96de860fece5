#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"
#include "playtest/names.h"
#include "playtest/observe.h"
#include "playtest/playtest.h"
#include "playtest/temporary_folder.h"

namespace qv {

// The whole game on a fresh data folder. Any error in the log fails the test, unless it is taken with TakeErrors.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Launched, with `options`, at the first call.
    Playtest& Game();
    // Quits, and launches again on the same data.
    Playtest& Restart();
    void Quit() { _game.reset(); }

    // Lines of the playtest protocol, separated by ";". A refused one ends the test.
    void Do(std::string_view script);

    // Whether a visible text contains `words`; whether a tap would reach and work the control.
    static bool Shows(std::string_view words);
    static bool CanTap(std::string_view name);

    // Each of these ends the test when the wait is in vain.
    void WaitForScene(std::string_view name);
    void TapWhenReady(std::string_view name);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    Playtest::Options options;

private:
    TemporaryFolder _folder;
    std::vector<std::string> _errors;
    std::unique_ptr<Playtest> _game;
};

}  // namespace qv
