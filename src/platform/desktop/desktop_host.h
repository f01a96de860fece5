#pragma once

#include "platform/desktop/controller_rumble.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/mixer_output.h"
#include "platform/desktop/system_clock.h"
#include "platform/host_core.h"

namespace qv {

// The device of a real player: it is installed while it lives, and owns the main loop.
class DesktopHost {
public:
    using Step = std::function<void(float seconds, const std::vector<InputEvent>& events)>;
    using Draw = std::function<void(const PixelRect& viewport)>;

    // Throws StartupError.
    DesktopHost(const std::filesystem::path& dataFolder, Settings settings);

    void SetIcon(const std::filesystem::path& png) { _window.SetIcon(png); }

    // Returns when the window is closed or the game quits.
    void Run(const Step& step, const Draw& draw);

private:
    void RunFrame(float seconds, const Step& step, const Draw& draw);

    SystemClock _clock;
    HostCore _core;
    DesktopWindow _window;
    MixerOutput _sound;
    ControllerRumble _rumble;
    DesktopLinks _links;
    DeviceScope _scope;
};

}  // namespace qv
