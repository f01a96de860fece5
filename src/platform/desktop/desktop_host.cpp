/*
 * Runs the game on a desktop: Run paces the main loop, and RunFrame takes input, steps the game,
 * then draws and presents. While the window is minimised the game is still stepped but not drawn.
 */
#include "platform/desktop/desktop_host.h"

#include "platform/environment.h"

#include <algorithm>
#include <thread>

namespace qv {

// The settings are moved into _core, so the window reads its size from there; _scope comes last,
// when the parts it is given exist.
DesktopHost::DesktopHost(const std::filesystem::path& dataFolder, Settings settings)
    : _core(dataFolder, std::move(settings), _clock, FirstVariable({"LC_ALL", "LC_MESSAGES", "LANG"})),
      _window({_core.settings.screen.width, _core.settings.screen.height}),
      _links(_core.settings, _core.presenter),
      _scope(_core.PartsWith(_window, _sound, _rumble, _links)) {}

void DesktopHost::Run(const Step& step, const Draw& draw) {
    using std::chrono::steady_clock;
    auto lastStart = steady_clock::now();
    while (!_window.IsClosed() && !_core.process.IsQuitting()) {
        const auto start = steady_clock::now();
        RunFrame(std::chrono::duration<float>(start - lastStart).count(), step, draw);
        lastStart = start;
        // Counted from the frame's start: 5 ms of work in a 15 ms period leave 10 ms to sleep, and
        // an overrun leaves none.
        std::this_thread::sleep_until(start + _window.FramePeriod());
    }
}

void DesktopHost::RunFrame(float seconds, const Step& step, const Draw& draw) {
    const std::vector<InputEvent> events = _window.TakeEvents();
    step(seconds, events);
    if (!_window.IsMinimised()) {
        draw(_window.BeginFrame());
        _window.Present();
    }

    const auto isPause = [](const InputEvent& event) { return event.kind == InputEvent::Kind::Background; };
    // The game's step has been given the Background event by now.
    if (std::any_of(events.begin(), events.end(), isPause)) _core.Suspend();
    _sound.Prepare();
    _rumble.Prepare();
}

}  // namespace qv
