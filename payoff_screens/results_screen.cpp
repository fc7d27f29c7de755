#include "payoff_screens/results_screen.h"

#include <optional>

#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"
#include "payoff_screens/payoff_dates_window.h"
#include "payoff_screens/results_figures.h"
#include "payoff_screens/strategies_window.h"
#include "help/help.h"
#include "report_screens/reports.h"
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

// Both profiles from the plan as it stands, shown as the engine works them out.
void ComputeAndShow(Plan& plan, Results& results) {
  DrawResultsLabels();
  ComputingNotice();
  tui::ShowScreen();
  ResultsProgress progress;
  ComputeNormalProfile(plan, results.Totals, progress);
  const bool undetermined = RunAcceleratedPlan(plan, results, progress);
  ShowAcceleratedFigures(results.Totals, undetermined);
}

// F5 and F6 open windows over the results; a strategy chosen in F5's becomes the plan's and the
// results are worked out again.
void ReadKeysUntilEsc(Plan& plan, Results& results, ReportStore& store) {
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) return;
    if (character != 0) continue;
    if (scan == keys::kF1) {
      ShowHelp(HelpTopic::kPrintingReports);
    } else if (scan == keys::kF5) {
      const std::optional<uint8_t> chosen = ChooseFromStrategiesSideBySide(plan);
      if (chosen && *chosen != plan.PayoffStrategy) {
        plan.PayoffStrategy = *chosen;
        ComputeAndShow(plan, results);
      }
      ShowKeyHint();
    } else if (scan == keys::kF6) {
      ShowPayoffDates(plan);
      ShowKeyHint();
    } else if (const int report = ReportOfKey(scan); report >= 0) {
      ShowReports(plan, results, static_cast<uint8_t>(report), store);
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
  ComputeAndShow(plan, results);
  ShowKeyHint();
  ReportStore store;  // the reports' lines while they are viewed, and the flag that stops them
  ReadKeysUntilEsc(plan, results, store);
  tui::CloseWindow(window);
  ClearStatusLine();
}
