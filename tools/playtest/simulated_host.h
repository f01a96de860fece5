#pragma once

#include "platform/host_core.h"
#include "playtest/simulated_devices.h"

namespace qv {

// A device without window, speaker or real clock, installed while it lives. Storage, HTTP and services are the real
// ones.
class SimulatedHost {
public:
    explicit SimulatedHost(const std::filesystem::path& dataFolder, Settings settings = {});

    // Lets a frame's time pass. While a request, or other work that the game is told `isBusy` with, is under way, that
    // takes real time, as the server and the worker live in it.
    void Advance(double seconds, bool isBusy = false);

    SimulatedClock clock;
    HostCore core;  // core.settings may be changed in mid-run; core.Suspend() follows an application pause
    SimulatedScreen screen;
    SimulatedSound sound;
    SimulatedVibrator vibrator;
    SimulatedLinks links;

private:
    DeviceScope _scope;
};

}  // namespace qv
