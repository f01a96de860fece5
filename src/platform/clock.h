/*
 * Defines the time types and the clock interface. WallTime and LocalTime are distinct types, so
 * the compiler refuses to mix them, and DateTime splits a local time into fields.
 */
#pragma once

#include <chrono>
#include <string>

namespace qv {

using WallTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// month and day count from 1, and the conversions don't check the ranges.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DateTime ToDateTime(LocalTime time);
LocalTime ToLocalTime(const DateTime& time);
std::chrono::microseconds TimeOfDay(LocalTime time);

// As "2031-04-09 17:05:00".
std::string ToText(const DateTime& time);

// The device's clock, which knows nothing of the time scale.
class Clock {
public:
    virtual ~Clock() = default;

    virtual WallTime Now() const = 0;
    virtual LocalTime LocalNow() const = 0;
    DateTime LocalDateTime() const { return ToDateTime(LocalNow()); }
};

}  // namespace qv
