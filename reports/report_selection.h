// The reports a selection names, in the order they follow each other, and the lines they give.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"
#include "reports/report_date.h"
#include "reports/report_sink.h"
#include "reports/report_store.h"

// Report selections.
constexpr uint8_t kPaymentScheduleReport = 0;
constexpr uint8_t kBalanceReport = 1;
constexpr uint8_t kPriorityReport = 2;
constexpr uint8_t kAllReports = 3;

struct ReportGenerator {
  void (*generate)(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                   ReportSink& sink);
  std::string_view sending_text;  // shown while the report goes to the printer
};

// The reports of a selection (0 to 3) in order; empty for any other selection.
std::vector<const ReportGenerator*> ReportsOf(uint8_t selection);

// Empties the report store and runs the selected reports' generators into it; its
// OutputStopped tells afterwards whether it ran out of memory. The caller gives the memory back.
void FormatIntoStore(ReportStore& store, const DebtPlan& plan, const PayoffRun& run,
                     const ReportDate& date, uint8_t selection);

// Runs the selected reports' generators into a report store of its own and returns the stored
// lines, releasing the store's memory again. The lines stop early (and `complete` is false) when the
// store ran out of memory.
std::vector<std::string> ReportLinesFor(const DebtPlan& plan, const PayoffRun& run,
                                        const ReportDate& date, uint8_t selection,
                                        bool* complete = nullptr);
