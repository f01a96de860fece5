#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/reactive/subscription.h"
#include "foundation/data/tags.h"
#include "game/board/input_detector.h"
#include "playtest/simulated_host.h"

namespace qv {

class OffscreenCanvas;

// A command that cannot be carried out.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole game on a simulated host, at a fixed frame rate, worked through real input. Operations throw PlaytestError.
class Playtest {
public:
    struct Options {
        std::filesystem::path dataFolder;
        Settings settings;
        std::uint64_t seed = 1;
        int fps = 60;
    };

    explicit Playtest(const Options& options);
    ~Playtest();

    // Time is real time: it passes at time scale 0 too.
    void Frame(std::initializer_list<InputEvent> events = {});
    void Wait(float seconds);
    // Whether the condition came true in time.
    bool WaitUntil(const Condition& condition, float limitSeconds = 30);

    // Points are screen pixels from the bottom left.
    void Tap(Vec2 point);
    void Tap(std::string_view objectName);
    void Drag(Vec2 from, Vec2 to);
    void Swipe(InputDirection direction);
    void Back();
    void Background();
    void Foreground();

    // Short cuts through the game. The first two end when the scene, or the formation, is running.
    void ChangeScene(std::string_view name);
    void Play(Game_QuarnTypeTag board, int stage);
    // Top row first; 0 is an empty cell and -1 an iron block.
    void SetBoard(const std::vector<std::vector<int>>& rows);
    void Grant(SkillType skill);

    void Draw();
    // Of the frame last drawn: RGBA, top row first.
    std::vector<std::uint8_t> Pixels() const;
    void Shot(const std::filesystem::path& file);
    int DrawCalls() const { return _application.DrawCalls(); }

    SimulatedHost Host;
    // Runs after every frame.
    Action AfterFrame;

private:
    void FinishStartUp();
    void SettleScene();

    float _frameSeconds;
    // Before the application, whose renderer needs it to the end.
    std::unique_ptr<OffscreenCanvas> _canvas;
    Application _application;
};

}  // namespace qv
