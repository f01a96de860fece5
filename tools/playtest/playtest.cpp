/*
 * Plays the game one frame at a time with made-up input. Gestures and waits are built from calls
 * to Frame, which first moves the host's time on, then steps the application with that frame's
 * events, then runs the AfterFrame hook. Drawing stands apart from this: nothing reaches the
 * offscreen canvas until Draw is called, and Pixels and Shot read that canvas.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/screen.h"
#include "engine/reactive/worker.h"
#include "engine/scene/camera.h"
#include "game/board/game_quarn_manager.h"
#include "platform/desktop/offscreen_canvas.h"
#include "playtest/observe.h"

namespace qv {

using enum InputEvent::Kind;

// Runs one frame before returning. AfterFrame is still empty at that point, so a hook set by the
// caller misses this first frame.
Playtest::Playtest(const Options& options)
    : Host(options.dataFolder, options.settings),
      _frameSeconds(1.0f / static_cast<float>(options.fps)),
      _application({.seed = options.seed}) {
    Frame();
}

// Defined here because the header only forward-declares OffscreenCanvas, and unique_ptr needs the
// complete type to delete it.
Playtest::~Playtest() = default;

void Playtest::Frame(std::initializer_list<InputEvent> events) {
    Host.Advance(_frameSeconds, IsWorkerBusy());
    _application.Step(_frameSeconds, {events.begin(), events.size()});
    if (AfterFrame) AfterFrame();
}

void Playtest::Wait(float seconds) {
    // Rounds to whole frames: at 60 fps, 0.5 s is 30 frames, and less than half a frame is none.
    for (long frames = std::lround(seconds / _frameSeconds); frames > 0; --frames) Frame();
}

bool Playtest::WaitUntil(const Condition& condition, float limitSeconds) {
    // The condition is tested before the first frame and again after each one, so one that already
    // holds costs no time.
    for (long frames = std::lround(limitSeconds / _frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Playtest::Tap(Vec2 point) {
    // Press and release go into separate frames, so the game gets a whole step with the pointer
    // down.
    Frame({{.kind = PointerDown, .position = point}});
    Frame({{.kind = PointerUp, .position = point}});
}

void Playtest::Tap(std::string_view objectName) {
    const std::optional<Vec2> point = ReachablePoint(objectName);
    if (!point) throw PlaytestError(fmt::format("\"{}\" is missing, hidden or covered", objectName));
    Tap(*point);
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 3;
    Frame({{.kind = PointerDown, .position = from}});
    // Moves to 1/3, 2/3 and the full way: from x = 0 to 150 they land on 50, 100 and 150, so the
    // pointer is already at the end when it is released.
    for (int move = 1; move <= kMoves; ++move) {
        Frame({{.kind = PointerMove, .position = glm::mix(from, to, static_cast<float>(move) / kMoves)}});
    }
    Frame({{.kind = PointerUp, .position = to}});
}

void Playtest::Swipe(InputDirection direction) {
    constexpr float kLength = 150;
    // Indexed by the InputDirection value, so the order must follow that enum. Screen y grows
    // upwards.
    const Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const Game_QuarnManager* board = CurrentBoard();
    const Vec2 start = board ? Camera::Main().WorldToScreen(board->GetArrayCenter()) : Screen::Size() * 0.5f;
    Drag(start, start + kDirections[Index(direction)] * kLength);
}

void Playtest::Back() {
    Frame({{.kind = KeyDown, .key = Key::Back}});
    Frame({{.kind = KeyUp, .key = Key::Back}});
}

void Playtest::Background() {
    // The kind is spelled out because the bare name would find this method. The game handles the
    // event in a full frame before the core is suspended.
    Frame({{.kind = InputEvent::Kind::Background}});
    Host.core.Suspend();
}

void Playtest::Foreground() {
    Frame({{.kind = InputEvent::Kind::Foreground}});
}

void Playtest::Draw() {
    if (!_canvas) _canvas = std::make_unique<OffscreenCanvas>(Host.screen.Size());
    _application.Draw(_canvas->Viewport());
}

std::vector<std::uint8_t> Playtest::Pixels() const {
    return _canvas ? _canvas->ReadPixels() : std::vector<std::uint8_t>{};
}

void Playtest::Shot(const std::filesystem::path& file) {
    // Drawing first also guarantees that the canvas exists for the line below.
    Draw();
    if (!_canvas->SavePng(file)) throw PlaytestError(fmt::format("cannot write {}", file.string()));
}

}  // namespace qv
