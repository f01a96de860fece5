/*
 * Reads the system's clock, as it stands or shifted to local time.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace qv {

WallTime SystemClock::Now() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

LocalTime SystemClock::LocalNow() const {
    const WallTime now = Now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment: two hours east of UTC, 10:00 becomes 12:00.
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace qv
