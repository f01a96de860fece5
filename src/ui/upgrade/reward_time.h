#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"

namespace qv {

// The time of the shop's last reward as it is saved: "2031/04/09 05:07:00 PM".
std::string FormatRewardTime(LocalTime time);
std::optional<LocalTime> ParseRewardTime(const std::string& text);

}  // namespace qv
