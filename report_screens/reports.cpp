#include "report_screens/reports.h"

#include <functional>

#include "engine/accelerated_plan.h"
#include "plan/status_line.h"
#include "plan/tql_conversion.h"
#include "platform/machines/memory.h"
#include "platform/platform.h"
#include "report_screens/held_report_lines.h"
#include "report_screens/printer_error_prompt.h"
#include "report_screens/report_viewer.h"
#include "reports/printer_channel.h"
#include "reports/report_selection.h"
#include "reports/report_sink.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kTextColour = 11;  // light cyan on black
constexpr char kKeyHint[] =
    "<F1> Help    \x18 \x19 \x1A \x1B  <Pgup>  <Pgdn>  <Home>  <End>  <Alt><P> To Print";

// The plan and its results as the reports read them, dated today.
struct ReportInput {
  ReportDate date;
  DebtPlan plan;
  PayoffRun run;
};

ReportInput ReportInputOf(const Plan& plan, const Results& results) {
  const ReportDate today = ReportDateOf(platform::TheClock().Now(), plan.StartMonth);
  return ReportInput{today, DebtPlanOf(plan, today.first_year), PayoffRunOf(plan, results)};
}

// The request asks for its input as it formats and again as it prints, each time dated then.
using ReportInputToday = std::function<ReportInput()>;

// Where the viewed lines are kept: in working memory, as a `.TQL` plan's always were, or whole
// in the program's own memory, however long a household plan runs.
enum class ViewedLines { kWorkingMemory, kWhole };

void ReportMemoryNotice() {
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, 11, 12, 69, 15, 15, 4, 15, 4, "");
  tui::WriteAt(11, 12, 14, 4, "There was not enough memory available for all the report(s)");
  tui::WriteAt(11, 13, 14, 4, "  Press any key to view the information that is available  ");
  tui::WriteAt(11, 15, 14, 4, "Note:  This will not effect the printing of the report(s)  ");
  uint8_t character = 0, scan = 0;
  tui::ReadKeyCode(character, scan, 0);
  tui::CloseWindow(window);
}

// The box is on the terminal before the report goes out, however long that takes.
void OpenSendingBox(tui::SavedWindow& box, const ReportGenerator& report) {
  const int right = 12 + static_cast<int>(report.sending_text.size()) - 1;
  tui::OpenShadowWindow(box, 1, 12, 7, right, 7, 14, 4, 14, 4, "");
  tui::WriteAt(12, 7, 15, 4, report.sending_text);
  tui::ShowScreen();
}

// The reports are generated afresh for the printer, so they are whole even when the store ran
// out of memory. A job the printer channel reports as failed at its end (a spooler that gave
// up) is offered once more as a whole. Keys are watched while the job waits for the printer:
// Esc gives it up. The last box stays up until the printer has finished the job.
void PrintReports(const ReportInput& input, uint8_t selection, ReportStore& store) {
  PrinterSink printer(ThePrinterSettings(), PrinterErrorPrompt, store);
  WatchKeysWhilePrinting(true);
  for (;;) {
    store.OutputStopped = false;
    tui::SavedWindow box;
    for (const ReportGenerator* report : ReportsOf(selection)) {
      if (store.OutputStopped) break;
      if (box.open) tui::CloseWindow(box);
      OpenSendingBox(box, *report);
      report->generate(input.plan, input.run, input.date, printer);
    }
    const bool aborted = store.OutputStopped;
    const int result = EndPrintJob();
    if (box.open) tui::CloseWindow(box);
    if (result == platform::kIoPrinterStopped) CancelPrintJob();  // unless it ran to its end
    if (result == 0 || result == platform::kIoPrinterStopped || aborted) break;
    if (!PrinterErrorPrompt()) break;
  }
  WatchKeysWhilePrinting(false);
}

// Formats the selection into the store in working memory and views it; true when the viewer
// was left to print. A request that does not fit is viewed as far as it was stored.
bool ViewInWorkingMemory(const ReportInputToday& input_today, uint8_t selection,
                         ReportStore& store) {
  const platform::MemoryMark mark = platform::Mark();
  {
    const ReportInput input = input_today();
    FormatIntoStore(store, input.plan, input.run, input.date, selection);
  }
  if (store.OutputStopped) ReportMemoryNotice();
  const bool print = ReportViewer(store);
  store.Clear();
  platform::Release(mark);
  return print;
}

bool ViewWhole(const ReportInputToday& input_today, uint8_t selection) {
  HeldReportLines lines;
  {
    const ReportInput input = input_today();
    for (const ReportGenerator* report : ReportsOf(selection)) {
      report->generate(input.plan, input.run, input.date, lines);
    }
  }
  return ReportViewer(lines.Store());
}

void ShowRequest(const ReportInputToday& input_today, uint8_t selection, ReportStore& store,
                 ViewedLines viewed) {
  tui::CursorHide();
  tui::SavedWindow window;
  tui::OpenWindow(window, 0, 5, 5, 76, 21, kTextColour, 0, kTextColour, 0, "");
  tui::WriteCentred(13, kTextColour, 0, "Formatting Report for Screen Viewing");
  tui::WriteCentred(14, kTextColour, 0, "Please Stand By...");
  ShowStatusText(kKeyHint);
  tui::ShowScreen();

  const bool print = viewed == ViewedLines::kWhole
                         ? ViewWhole(input_today, selection)
                         : ViewInWorkingMemory(input_today, selection, store);
  if (print) PrintReports(input_today(), selection, store);
  tui::CloseWindow(window);
}

}  // namespace

void ShowReports(const Plan& plan, const Results& results, uint8_t selection,
                 ReportStore& store) {
  ShowRequest([&] { return ReportInputOf(plan, results); }, selection, store,
              ViewedLines::kWorkingMemory);
}

void ShowReports(const DebtPlan& plan, const PayoffRun& run, uint8_t selection,
                 ReportStore& store) {
  ShowRequest(
      [&] {
        return ReportInput{ReportDateOf(platform::TheClock().Now(), plan.start_month), plan, run};
      },
      selection, store, ViewedLines::kWhole);
}
