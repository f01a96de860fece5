/*
 * Builds the simulated devices around a HostCore and moves their time on, sleeping for real only
 * while outside work is pending.
 */
#include "playtest/simulated_host.h"

#include <thread>

namespace qv {

SimulatedHost::SimulatedHost(const std::filesystem::path& dataFolder, Settings settings)
    : core(dataFolder, std::move(settings), clock, "en"),
      links(core.settings, core.presenter),
      _scope(core.PartsWith(screen, sound, vibrator, links)) {
    screen.size = {core.settings.screen.width, core.settings.screen.height};
}

void SimulatedHost::Advance(double seconds, bool isBusy) {
    const std::chrono::duration<double> frame(seconds);
    // Rounded to whole microseconds: a frame of 1/60 s adds 16,667.
    clock.now += std::chrono::round<std::chrono::microseconds>(frame);
    sound.Advance(seconds);
    if (isBusy || Device().http.IsBusy()) std::this_thread::sleep_for(frame);
}

}  // namespace qv
