/*
 * Reads the system clock once and splits it into a local calendar date and time of day.
 */
#include "platform/local_clock.h"

#include <ctime>

namespace platform {

DateTime LocalNow() {
  const std::time_t seconds = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&seconds, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace platform
