// The system's own date and time of day, in the local time zone.
#pragma once

#include "platform/platform.h"

namespace platform {

DateTime LocalNow();

}  // namespace platform
