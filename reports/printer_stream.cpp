/*
 * Runs the selected reports against a sink that appends to a string instead of sending to the
 * printer. The PrinterCodesSink base is given the settings and hands bytes to Send. This sink
 * never reports itself stopped, so every selected report is written out in full.
 */
#include "reports/printer_stream.h"

#include "reports/report_selection.h"
#include "reports/report_sink.h"

namespace {

// Memory takes every byte: it never stops and never asks.
class PrinterStreamSink final : public PrinterCodesSink {
 public:
  PrinterStreamSink(const PrinterSettings& settings, std::string& stream)
      : PrinterCodesSink(settings), stream_(stream) {}
  bool Stopped() const override { return false; }

 private:
  void Send(std::string_view bytes, uint8_t line_ending) override {
    stream_ += bytes;
    // Only sends marked kWithLineEnd get kPrinterLineEnd after them; all other sends go in bare.
    if (line_ending == kWithLineEnd) stream_ += kPrinterLineEnd;
  }

  std::string& stream_;
};

}  // namespace

std::string PrinterStreamOf(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                            uint8_t selection, const PrinterSettings& settings) {
  std::string stream;
  PrinterStreamSink sink(settings, stream);
  for (const ReportGenerator* report : ReportsOf(selection)) {
    report->generate(plan, run, date, sink);
  }
  return stream;
}
