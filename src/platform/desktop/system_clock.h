/*
 * A Clock that reads the machine's own time and zone.
 */
#pragma once

#include "platform/clock.h"

namespace qv {

class SystemClock final : public Clock {
public:
    WallTime Now() const override;
    LocalTime LocalNow() const override;
};

}  // namespace qv
