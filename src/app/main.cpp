/*
 * Reads the command line, opens the desktop host and lets it drive the application through a step
 * and a draw callback. A StartupError ends the program with a message on stderr and a failure
 * code.
 */
#include "app/application.h"
#include "app/command_line.h"
#include "platform/desktop/desktop_host.h"
#include "platform/startup_error.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace qv {
namespace {

void Play(const Launch& launch) {
    DesktopHost host(launch.dataFolder, launch.settings);
    host.SetIcon(ProgramFolder() / "assets/Sprites/Ui/icon.png");
    // Declared after the host, so it is destroyed first, while the host still exists.
    Application application({.seed = std::random_device()()});
    host.Run([&](float seconds, const std::vector<InputEvent>& events) { application.Step(seconds, events); },
             [&](const PixelRect& viewport) { application.Draw(viewport); });
}

}  // namespace
}  // namespace qv

int main(int count, char** arguments) {
    try {
        if (const auto launch = qv::ReadCommandLine(count, arguments)) qv::Play(*launch);
        return EXIT_SUCCESS;
    } catch (const qv::StartupError& error) {
        fmt::print(stderr, "quarn-vexmere: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
