// The report store: the lines of one request kept in working memory for the viewer to scroll,
// and the flag that stops the rest of a request. Whoever runs the request owns the store and
// hands it to the sinks and the viewer, as the plan is handed; the commands make their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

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

struct ReportStore {
  // Empties the store without freeing its lines: the request releases them all at once.
  void Clear();
  void StoreLine(std::string_view text);

  // Set when the store refused a line or the user aborted printing: every later line of the
  // request is dropped until it is cleared.
  bool OutputStopped = false;
  ReportLine* FirstLine = nullptr;
  ReportLine* LastLine = nullptr;
};
