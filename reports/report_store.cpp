/*
 * Keeps a request's lines as a doubly linked list of blocks taken one per line, appending at
 * LastLine. When a block is refused, OutputStopped is set and the line is not stored.
 */
#include "reports/report_store.h"

#include <algorithm>
#include <new>

#include "platform/machines/memory.h"

void ReportStore::Clear() {
  FirstLine = nullptr;
  LastLine = nullptr;
}

void ReportStore::StoreLine(std::string_view text) {
  void* block = platform::LargestFreeBlock() > kStoreReserve
                    ? platform::Allocate(sizeof(ReportLine))
                    : nullptr;
  if (block == nullptr) {
    OutputStopped = true;
    return;
  }
  auto* line = new (block) ReportLine;
  // Text longer than kReportWidth is cut: a 140-character line keeps its first 132 characters.
  line->length = static_cast<uint8_t>(std::min<std::size_t>(text.size(), kReportWidth));
  std::copy_n(text.data(), line->length, line->text);
  line->previous = LastLine;
  if (LastLine == nullptr) {
    FirstLine = line;
  } else {
    LastLine->next = line;
  }
  LastLine = line;
  OutputStopped = false;
}
