#include "reports/report_sink.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/machines/memory.h"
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

ReportState& TheReportState() {
  static ReportState state;
  return state;
}

void ResetReportState() { TheReportState() = ReportState(); }

void ClearReportStore() {
  ReportState& state = TheReportState();
  state.FirstLine = nullptr;
  state.LastLine = nullptr;
}

void StoreReportLine(std::string_view text) {
  ReportState& state = TheReportState();
  void* block = platform::LargestFreeBlock() > kStoreReserve
                    ? platform::Allocate(sizeof(ReportLine))
                    : nullptr;
  if (block == nullptr) {
    state.OutputStopped = true;
    return;
  }
  auto* line = new (block) ReportLine;
  line->length = static_cast<uint8_t>(std::min<std::size_t>(text.size(), kReportWidth));
  std::copy_n(text.data(), line->length, line->text);
  line->previous = state.LastLine;
  if (state.LastLine == nullptr) {
    state.FirstLine = line;
  } else {
    state.LastLine->next = line;
  }
  state.LastLine = line;
  state.OutputStopped = false;
}

// Esc while the line waits, or Abort at the question, gives up the whole job at once, so that
// none of it prints.
void PrintReportLine(std::string_view text, uint8_t line_ending, const PrinterFaultQuestion& ask) {
  ReportState& state = TheReportState();
  if (state.OutputStopped) return;
  int result = PrinterTakesLine(text, line_ending);
  for (int attempt = 1; result != 0 && result != platform::kIoPrinterStopped &&
                        attempt < kSilentAttempts;
       ++attempt) {
    result = PrinterTakesLine(text, line_ending);
  }
  while (result != 0) {
    state.OutputStopped = result == platform::kIoPrinterStopped || !ask();
    if (state.OutputStopped) {
      CancelPrintJob();
      return;
    }
    result = PrinterTakesLine(text, line_ending);
  }
}
