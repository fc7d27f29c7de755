// Where report lines go: the printer, with its retries and the Retry/Abort prompt, or the
// report store in working memory that the viewer scrolls. The generators hand every line to
// SendReportLine and never learn which it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// ReportDestination
constexpr uint8_t kToPrinter = 0;
constexpr uint8_t kToReportStore = 1;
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

// Empties the store without freeing its lines: the request releases them all at once.
void ClearReportStore();
void SendReportLine(uint8_t destination, std::string_view text, uint8_t line_ending);
void StoreReportLine(std::string_view text);
void PrintReportLine(std::string_view text, uint8_t line_ending);
// The Retry/Abort box: Retry clears OutputStopped, Abort sets it.
void PrinterErrorPrompt();
