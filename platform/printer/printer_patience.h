// How long the planner waits for a printer destination that makes no progress, shared by the
// real printer port and the headless machine so that both give up alike.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct PrinterDeadlines {
  int no_progress_ms = 10000;   // a write or an open that gets nowhere for this long fails
  int spooler_exit_ms = 30000;  // a spooler that has the whole job must have ended by then
};

// The longest a waiting printer goes without looking at the user: keys and the clock stay
// alive meanwhile.
constexpr int kPrinterWatchMs = 100;

// What a waiting printer also watches, asked before each slice of a wait: the descriptor keys
// arrive on (-1 while keys are not watched), so that a key ends the slice at once, and the
// slice cut to what the keyboard allows (a lone Esc counts as typed only after a pause), so
// that Esc during a job is answered as fast as at a screen.
struct KeyWatch {
  int descriptor;
  int slice_ms;
};
using KeyboardWake = std::function<KeyWatch(int slice_ms)>;

// One wait for the destination, on the given millisecond clock. The caller waits in slices of
// at most SliceMs() and asks Verdict() after each.
class PrinterPatience {
 public:
  PrinterPatience(std::function<long long()> clock_ms, const std::function<bool()>& watch,
                  int limit_ms);
  void Progress();    // the destination took something: the limit starts again
  int SliceMs() const;
  // kIoOk: wait on; kIoPrinterStopped: the user gave up the job; kIoPrinterNotReady: the
  // limit passed without progress.
  int Verdict() const;

 private:
  std::function<long long()> clock_ms_;
  const std::function<bool()>& watch_;
  int limit_ms_;
  long long since_ms_;
};

// Why a wait failed, for the user.
std::string NoProgressText(const PrinterDeadlines& deadlines);
std::string SpoolerTooSlowText(const PrinterDeadlines& deadlines);

}  // namespace platform
