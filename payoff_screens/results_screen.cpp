#include "payoff_screens/results_screen.h"

#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"
#include "payoff_screens/results_figures.h"
#include "help/help.h"
#include "reports/reports.h"
#include "plan/status_line.h"
#include "plan/plan.h"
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

void ReadKeysUntilEsc(const Plan& plan, const Results& results) {
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) return;
    if (character != 0) continue;
    if (scan == keys::kF1) {
      ShowHelp(HelpTopic::kPrintingReports);
    } else if (const int report = ReportOfKey(scan); report >= 0) {
      ShowReports(plan, results, static_cast<uint8_t>(report));
      ShowKeyHint();
    }
  }
}

}  // namespace

void ShowResults(Plan& plan, Results& results) {
  if (plan.CreditorCount == 0) {
    NoRecordsNotice();
    return;
  }
  tui::SavedWindow window;
  tui::OpenWindow(window, 0, 14, 5, 67, 21, 4, 0, 4, 0, "");
  DrawResultsLabels();
  ComputingNotice();

  ResultsProgress progress;
  ComputeNormalProfile(plan, results.Totals, progress);
  const bool undetermined = RunAcceleratedPlan(plan, results, progress);
  ShowAcceleratedFigures(results.Totals, undetermined);

  ShowKeyHint();
  ReadKeysUntilEsc(plan, results);
  tui::CloseWindow(window);
  ClearStatusLine();
}
