/*
 * Converts the reward time to and from text with a twelve-hour clock; the parser formats its own
 * result again to check it.
 */
#include "ui/upgrade/reward_time.h"

#include <fmt/format.h>
#include <cstdio>

namespace qv {

std::string FormatRewardTime(LocalTime time) {
    const DateTime at = ToDateTime(time);
    // The hour maps 0 and 12 to 12, and 17 to 5.
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02} {}", at.year, at.month, at.day, (at.hour + 11) % 12 + 1,
                       at.minute, at.second, at.hour < 12 ? "AM" : "PM");
}

std::optional<LocalTime> ParseRewardTime(const std::string& text) {
    DateTime at;
    char half = 0;
    const int fields = std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d %c", &at.year, &at.month, &at.day, &at.hour,
                                   &at.minute, &at.second, &half);
    if (fields != 7) return std::nullopt;
    // The remainder turns 12 into 0 first, so 12 AM becomes hour 0 and 12 PM hour 12.
    at.hour = at.hour % 12 + (half == 'P' ? 12 : 0);
    // Only a real date and time reads back as it was written.
    const LocalTime time = ToLocalTime(at);
    return FormatRewardTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace qv
