#include "platform/desktop/controller_rumble.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>

namespace qv {
namespace {

// A controller's motors are too slow to follow a phone's pulses, or to be felt in less time than this.
constexpr std::int64_t kShortestRumbleMs = 60;

// An opened controller stays open until SDL's subsystem ends.
SDL_GameController* FirstController() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* open = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        return open ? open : SDL_GameControllerOpen(index);
    }
    return nullptr;
}

}  // namespace

void ControllerRumble::Prepare() {
    if (!_controllers) _controllers.emplace(SDL_INIT_GAMECONTROLLER);
}

// The pattern becomes one rumble, as strong as the share of its time that vibrates.
void ControllerRumble::Vibrate(std::span<const std::int64_t> pattern) {
    SDL_GameController* controller = _controllers && _controllers->IsRunning() ? FirstController() : nullptr;
    const std::int64_t totalMs = std::accumulate(pattern.begin(), pattern.end(), std::int64_t{0});
    if (!controller || totalMs <= 0) return;

    std::int64_t vibratingMs = 0;
    for (std::size_t i = 1; i < pattern.size(); i += 2) vibratingMs += pattern[i];
    const auto strength = static_cast<Uint16>(SDL_MAX_UINT16 * vibratingMs / totalMs);
    SDL_GameControllerRumble(controller, strength, strength, static_cast<Uint32>(std::max(totalMs, kShortestRumbleMs)));
}

}  // namespace qv
