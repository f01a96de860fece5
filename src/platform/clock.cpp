/*
 * Converts between time points and calendar fields, with the day found by floor and the rest left
 * as time of day.
 */
#include "platform/clock.h"

#include <fmt/format.h>

namespace qv {

using namespace std::chrono;

DateTime ToDateTime(LocalTime time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss ofDay(TimeOfDay(time));
    // Microseconds are dropped here, so a trip through DateTime and back can lose part of a
    // second.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(ofDay.hours().count()),
            static_cast<int>(ofDay.minutes().count()),
            static_cast<int>(ofDay.seconds().count())};
}

LocalTime ToLocalTime(const DateTime& time) {
    const local_days date(year(time.year) / time.month / time.day);
    // Plain sums, so an hour of 24 gives midnight of the next day.
    return date + hours(time.hour) + minutes(time.minute) + seconds(time.second);
}

microseconds TimeOfDay(LocalTime time) {
    // floor goes back to the earlier midnight before 1970 too, so the result is never negative.
    return time - floor<days>(time);
}

std::string ToText(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

}  // namespace qv
