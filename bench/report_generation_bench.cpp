// All three reports generated into the report store for the largest plan: 30 creditors paying
// and owing in every one of the 72 months, so the monthly reports run to six pages each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "plan/plan.h"
#include "platform/headless_backend.h"
#include "platform/memory.h"
#include "reports/report_selection.h"
#include "reports/report_sink.h"

namespace {

void FillLargestPlan(Plan& plan, Results& results) {
  plan.CreditorCount = kMaxCreditors;
  plan.PledgeMoney = 250;
  for (int row = 1; row <= kMaxCreditors; ++row) {
    Creditor& creditor = plan.Creditors[row];
    creditor.CreditorName = "Creditor " + std::to_string(row);
    creditor.APR = 5 + (row * 37) % 95;
    creditor.Balance = 99999.99 - row * 2711.13;
    creditor.MinimumPayment = 1000 + row * 13.37;
    for (int month = 1; month <= kLastMonth; ++month) {
      results.PaymentSchedule[row][month] = creditor.MinimumPayment;
      results.BalanceSchedule[row][month] = creditor.Balance - month * 10.5;
    }
    for (int year = 1; year <= kPlanYears; ++year) {
      results.PaymentYearFlags[row][year] = true;
      results.BalanceYearFlags[row][year] = true;
    }
  }
}

void BM_AllThreeReportsIntoTheStore(benchmark::State& state) {
  platform::HeadlessBackend machine;
  platform::Install(&machine);
  platform::SetMemoryBudget(platform::kDefaultMemoryBudget);
  Plan plan;
  const auto results = std::make_unique<Results>();
  FillLargestPlan(plan, *results);
  const ReportDate today = ReportDateOf(platform::TheClock().Now(), plan.StartMonth);
  long lines = 0;
  for (auto _ : state) {
    const platform::MemoryMark mark = platform::Mark();
    FormatIntoStore(plan, *results, today, kAllReports);
    lines = 0;
    for (const ReportLine* line = TheReportState().FirstLine; line; line = line->next) ++lines;
    ClearReportStore();
    platform::Release(mark);
  }
  state.counters["lines"] = static_cast<double>(lines);
  if (TheReportState().OutputStopped) state.SkipWithError("the store ran out of memory");
  platform::Install(nullptr);
}
BENCHMARK(BM_AllThreeReportsIntoTheStore)->Unit(benchmark::kMicrosecond);

}  // namespace
