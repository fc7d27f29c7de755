#include "reports/report_sink.h"

#include <string>

#include "platform/platform.h"
#include "reports/printer_channel.h"

namespace {

// Attempts made before the user is asked: a printer that is busy for a moment often takes the
// line on the next try.
constexpr int kSilentAttempts = 4;

// One attempt: the whole line in one write, so that a retry starts again from its first
// character.
int PrinterTakesLine(std::string_view text, uint8_t line_ending) {
  std::string bytes(text);
  if (line_ending == kWithLineEnd) bytes += kPrinterLineEnd;
  return PrinterChannelWrite(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

// Esc while the line waits, or Abort at the question, gives up the whole job at once, so that
// none of it prints.
void PrintReportLine(ReportStore& store, std::string_view text, uint8_t line_ending,
                     const PrinterFaultQuestion& ask) {
  if (store.OutputStopped) return;
  int result = PrinterTakesLine(text, line_ending);
  for (int attempt = 1; result != 0 && result != platform::kIoPrinterStopped &&
                        attempt < kSilentAttempts;
       ++attempt) {
    result = PrinterTakesLine(text, line_ending);
  }
  while (result != 0) {
    store.OutputStopped = result == platform::kIoPrinterStopped || !ask();
    if (store.OutputStopped) {
      CancelPrintJob();
      return;
    }
    result = PrinterTakesLine(text, line_ending);
  }
}
