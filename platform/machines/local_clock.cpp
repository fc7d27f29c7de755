/*
 * Reads the realtime clock as local calendar fields, and the monotonic clock as milliseconds for
 * timing waits.
 */
#include "platform/machines/local_clock.h"

#include <ctime>

namespace platform {

DateTime LocalNow() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::tm t{};
  ::localtime_r(&now.tv_sec, &t);
  // std::tm counts years from 1900 and months from 0, so both are shifted; nanoseconds become
  // whole milliseconds.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
          static_cast<int>(now.tv_nsec / 1000000)};
}

long long SteadyMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace platform
