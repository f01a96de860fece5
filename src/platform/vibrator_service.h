#pragma once

#include <cstdint>
#include <span>

namespace qv {

class VibratorService {
public:
    virtual ~VibratorService() = default;

    // Plays the pattern once: milliseconds that alternate waiting and vibrating, beginning with a wait.
    virtual void Vibrate(std::span<const std::int64_t> pattern) = 0;
};

}  // namespace qv
