/*
 * Appends each line to the deque, cut to kReportWidth, and links it at the tail of the store's
 * doubly linked list.
 */
#include "report_screens/held_report_lines.h"

#include <algorithm>

void HeldReportLines::SendLine(std::string_view text) {
  ReportLine& line = lines_.emplace_back();
  line.length = static_cast<uint8_t>(std::min<std::size_t>(text.size(), kReportWidth));
  std::copy_n(text.data(), line.length, line.text);
  line.previous = store_.LastLine;
  if (store_.LastLine == nullptr) {
    store_.FirstLine = &line;
  } else {
    store_.LastLine->next = &line;
  }
  store_.LastLine = &line;
}
