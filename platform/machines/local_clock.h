// The system's own clocks: the date and time of day in the local time zone, and a steady clock
// for timing waits.
#pragma once

#include "platform/platform.h"

namespace platform {

DateTime LocalNow();
// Milliseconds of a clock that never jumps when the time of day is set.
long long SteadyMs();

}  // namespace platform
