/*
 * Launches the game when it is first asked for, collects the error lines of its log, and turns
 * refused commands and vain waits into a PlaytestError that ends the test.
 */
#include "support/game_test.h"

#include "foundation/core/strings.h"
#include "platform/log.h"
#include "playtest/protocol.h"

namespace qv {

GameTest::GameTest() {
    options.dataFolder = _folder.path;
    ObserveLog([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) _errors.emplace_back(line);
    });
}

GameTest::~GameTest() {
    // The game quits while the log is still observed, so errors on the way out count too. The
    // observer goes next, as it holds this object.
    _game.reset();
    ObserveLog({});
    EXPECT_THAT(_errors, testing::IsEmpty());
}

Playtest& GameTest::Game() {
    // Later changes to options take effect at the next launch.
    if (!_game) _game = std::make_unique<Playtest>(options);
    return *_game;
}

Playtest& GameTest::Restart() {
    // The old game is gone before the new one opens the same data folder.
    _game.reset();
    return Game();
}

void GameTest::Do(std::string_view script) {
    for (const std::string_view line : Split(script, ';')) {
        const std::string answer = RunCommand(Game(), line);
        if (!answer.starts_with(R"({"ok":true)")) throw PlaytestError(fmt::format("{}: {}", line, answer));
    }
}

bool GameTest::Shows(std::string_view words) {
    return testing::Value(VisibleWords(), testing::Contains(testing::HasSubstr(std::string(words))));
}

bool GameTest::CanTap(std::string_view name) {
    return testing::Value(ReachableButtons(), testing::Contains(name));
}

void GameTest::WaitForScene(std::string_view name) {
    if (!Game().WaitUntil([name] { return CurrentSceneName() == name && !Globals.IsChangeScene; })) {
        throw PlaytestError(fmt::format("the scene stayed {}, not {}", CurrentSceneName(), name));
    }
    constexpr float kFadeIn = 0.6f;
    Game().Wait(kFadeIn);
}

void GameTest::TapWhenReady(std::string_view name) {
    if (!Game().WaitUntil([name] { return CanTap(name); })) throw PlaytestError(fmt::format("{} never came", name));
    Game().Tap(name);
}

}  // namespace qv
