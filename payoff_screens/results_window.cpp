#include "payoff_screens/results_window.h"

#include "help/help.h"
#include "payoff_screens/results_figures.h"
#include "plan/status_line.h"
#include "report_screens/reports.h"
#include "tui/keys.h"
#include "tui/message_box.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

// An empty table leaves nothing to compute or report: say so and wait for any key.
void NoRecordsNotice() {
  tui::ShowMessage(" There are no records to print   Press any key... ",
                   tui::MessageClose::kAnyKey);
}

// The report of each function key; -1 for keys that are no report key.
int ReportOfKey(uint8_t scan) {
  switch (scan) {
    case keys::kF7:
      return kAllReports;
    case keys::kF8:
      return kPaymentScheduleReport;
    case keys::kF9:
      return kBalanceReport;
    case keys::kF10:
      return kPriorityReport;
    default:
      return -1;
  }
}

void ReadKeysUntilEsc(PlanResults& results, ReportStore& store) {
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) return;
    if (character != 0) continue;
    if (scan == keys::kF1) {
      ShowHelp(HelpTopic::kPrintingReports);
    } else if (scan == keys::kF5) {
      if (results.ChooseStrategy()) results.ComputeAndShow();
      ShowKeyHint();
    } else if (scan == keys::kF6) {
      results.ShowPayoffDates();
      ShowKeyHint();
    } else if (const int report = ReportOfKey(scan); report >= 0) {
      results.ShowReports(static_cast<uint8_t>(report), store);
      ShowKeyHint();
    }
  }
}

}  // namespace

void ShowResultsScreen(PlanResults& results) {
  if (results.Empty()) {
    NoRecordsNotice();
    return;
  }
  tui::SavedWindow window;
  tui::OpenWindow(window, 0, 14, 5, 67, 21, 4, 0, 4, 0, "");
  results.ComputeAndShow();
  ShowKeyHint();
  ReportStore store;  // the reports' lines while they are viewed, and the flag that stops them
  ReadKeysUntilEsc(results, store);
  tui::CloseWindow(window);
  ClearStatusLine();
}
