// Where report lines go: the printer, with its retries and the question it asks when a line
// will not go out, or the report store in working memory that the viewer scrolls. The
// generators are handed a ReportSink and never learn which one it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "reports/printer_settings.h"

// Line endings: the text and a line end, or the text alone (printer codes, form feeds).
constexpr uint8_t kWithLineEnd = 0;
constexpr uint8_t kWithoutLineEnd = 1;

constexpr int kReportWidth = 132;
// The store refuses a line while no larger block of working memory than this is free, so that
// windows opened while viewing still have room.
constexpr std::size_t kStoreReserve = 5000;

// One stored line, a block of working memory of its own.
struct ReportLine {
  uint8_t length = 0;
  char text[kReportWidth] = {};
  ReportLine* previous = nullptr;
  ReportLine* next = nullptr;

  std::string_view Text() const { return std::string_view(text, length); }
};

struct ReportState {
  // Set when the store refused a line or the user aborted printing: every later line of the
  // request is dropped until it is cleared.
  bool OutputStopped = false;
  ReportLine* FirstLine = nullptr;  // the ReportStore
  ReportLine* LastLine = nullptr;
};
ReportState& TheReportState();
void ResetReportState();

inline bool OutputStopped() { return TheReportState().OutputStopped; }

// Asked when a line could not be printed even after the silent retries: true to try the line
// again, false to give up the rest of the request.
using PrinterFaultQuestion = std::function<bool()>;

// Empties the store without freeing its lines: the request releases them all at once.
void ClearReportStore();
void StoreReportLine(std::string_view text);
void PrintReportLine(std::string_view text, uint8_t line_ending, const PrinterFaultQuestion& ask);

// What a report generator writes to. Only a printer takes the control codes around pages and
// reports; the store keeps the lines alone.
class ReportSink {
 public:
  // Nothing more is to be sent: the store ran out of memory or the user aborted printing.
  virtual bool Stopped() const { return OutputStopped(); }
  virtual void SendLine(std::string_view text) = 0;
  virtual void ReportStarts() {}
  virtual void PageEnds() {}
  virtual void ReportEnds() {}

 protected:
  ~ReportSink() = default;
};

class ReportStoreSink final : public ReportSink {
 public:
  void SendLine(std::string_view text) override { StoreReportLine(text); }
};

// The printer with the codes of `settings`: setup codes before a report, a form feed after
// each page, reset codes after the report's last form feed.
class PrinterSink final : public ReportSink {
 public:
  PrinterSink(const PrinterSettings& settings, PrinterFaultQuestion ask)
      : settings_(settings), ask_(std::move(ask)) {}
  void SendLine(std::string_view text) override;
  void ReportStarts() override;
  void PageEnds() override;
  void ReportEnds() override;

 private:
  void SendCodes(std::string_view codes);

  const PrinterSettings& settings_;
  PrinterFaultQuestion ask_;
};
