/*
 * Times one printer wait against a millisecond clock: construction and each Progress reset the
 * reference point, SliceMs bounds the next sleep, and Verdict consults the user's watch before the
 * limit.
 */
#include "platform/printer/printer_patience.h"

#include <algorithm>

#include "platform/platform.h"

namespace platform {

PrinterPatience::PrinterPatience(std::function<long long()> clock_ms,
                                 const std::function<bool()>& watch, int limit_ms)
    : clock_ms_(std::move(clock_ms)), watch_(watch), limit_ms_(limit_ms), since_ms_(clock_ms_()) {}

void PrinterPatience::Progress() { since_ms_ = clock_ms_(); }

int PrinterPatience::SliceMs() const {
  // Time left until the limit, capped at one watch interval: with limit 10000 and 9950 ms elapsed
  // this gives 50; an overdue wait gives 0.
  const long long left = since_ms_ + limit_ms_ - clock_ms_();
  return static_cast<int>(std::clamp<long long>(left, 0, kPrinterWatchMs));
}

int PrinterPatience::Verdict() const {
  if (watch_ && !watch_()) return kIoPrinterStopped;
  // The watch is asked first, so a stopped job wins over an elapsed limit.
  return clock_ms_() - since_ms_ >= limit_ms_ ? kIoPrinterNotReady : kIoOk;
}

std::string NoProgressText(const PrinterDeadlines& deadlines) {
  // Whole seconds, rounded down: 10000 ms reads as 10.
  return "the printer took nothing for " + std::to_string(deadlines.no_progress_ms / 1000) +
         " seconds";
}

std::string SpoolerTooSlowText(const PrinterDeadlines& deadlines) {
  return "the printer command did not finish within " +
         std::to_string(deadlines.spooler_exit_ms / 1000) + " seconds";
}

}  // namespace platform
