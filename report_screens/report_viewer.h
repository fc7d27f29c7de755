// The 74-column by 19-line window onto the report store's 132-column lines, and the keys that
// move it. Moving is kept apart from drawing so that the key rules can be checked on their own.
#pragma once

#include "platform/platform.h"
#include "reports/report_store.h"

constexpr int kViewLines = 19;
constexpr int kViewColumns = 74;
constexpr int kLastOffset = kReportWidth - kViewColumns;  // 58: the right margin in view

struct ReportView {
  const ReportLine* first = nullptr;  // first and last shown line; both empty for an empty store
  const ReportLine* last = nullptr;
  int offset = 0;  // columns scrolled off to the left
};

// The view of the top of the store: its first 19 lines (fewer when it has fewer), left margin.
ReportView TopOfReport(const ReportLine* first_line);

enum class ViewerAction { kRedraw, kRefused, kHelp, kDone, kPrint };

// Acts on one key: moves the view, or says the key is refused (the view cannot go that way),
// asks for help, or ends viewing. Keys the viewer does not know just redraw.
ViewerAction ActOnViewerKey(ReportView& view, platform::KeyCode key);

// The viewing loop on the report store; true when Alt-P ended it to print.
bool ReportViewer(const ReportStore& store);
