#pragma once

#include "platform/desktop/gl_window.h"
#include "platform/vibrator_service.h"

#include <optional>

namespace qv {

// The vibrator of a desktop: the first game controller, where one is plugged in.
class ControllerRumble final : public VibratorService {
public:
    void Vibrate(std::span<const std::int64_t> pattern) override;

    // The first search for controllers is slow, so the host has it made once the first frame is up.
    void Prepare();

private:
    std::optional<SdlSubsystem> _controllers;
};

}  // namespace qv
