/*
 * Maps a report selection to its report generators and runs them, either into a report store or
 * out to a list of lines. A selection below kAllReports indexes kReports directly, and kAllReports
 * runs all three in table order. ReportLinesFor marks platform memory before formatting and
 * releases back to that mark once the lines are copied out.
 */
#include "reports/report_selection.h"

#include "platform/machines/memory.h"
#include "reports/monthly_reports.h"
#include "reports/priority_report.h"

namespace {

constexpr ReportGenerator kReports[] = {
    {PaymentScheduleReport, "Sending Payment Report to the printer  Please standby..."},
    {BalanceReport, "Sending Balance Report to the printer  Please standby..."},
    {PriorityReport, "Sending Priority Report to the printer  Please standby..."},
};

}  // namespace

std::vector<const ReportGenerator*> ReportsOf(uint8_t selection) {
  if (selection == kAllReports) return {&kReports[0], &kReports[1], &kReports[2]};
  if (selection < kAllReports) return {&kReports[selection]};
  // Any value above kAllReports selects nothing.
  return {};
}

void FormatIntoStore(ReportStore& store, const DebtPlan& plan, const PayoffRun& run,
                     const ReportDate& date, uint8_t selection) {
  store.Clear();
  // Reset so that a stop left over from an earlier run cannot cut this one short.
  store.OutputStopped = false;
  ReportStoreSink sink(store);
  for (const ReportGenerator* report : ReportsOf(selection)) {
    report->generate(plan, run, date, sink);
  }
}

std::vector<std::string> ReportLinesFor(const DebtPlan& plan, const PayoffRun& run,
                                        const ReportDate& date, uint8_t selection,
                                        bool* complete) {
  const platform::MemoryMark mark = platform::Mark();
  ReportStore store;
  FormatIntoStore(store, plan, run, date, selection);
  if (complete != nullptr) *complete = !store.OutputStopped;
  std::vector<std::string> lines;
  for (const ReportLine* line = store.FirstLine; line != nullptr; line = line->next) {
    lines.emplace_back(line->Text());
  }
  // The store is cleared before the memory mark is released, so nothing it holds outlives the
  // release.
  store.Clear();
  platform::Release(mark);
  return lines;
}
