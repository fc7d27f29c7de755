// All three reports generated into the report store for the largest plan: 30 creditors paying
// and owing in every one of the 72 months, so the monthly reports run to six pages each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/largest_plan.h"
#include "engine/accelerated_plan.h"
#include "plan/plan.h"
#include "plan/tql_conversion.h"
#include "platform/machines/headless_backend.h"
#include "platform/machines/memory.h"
#include "reports/report_selection.h"
#include "reports/report_sink.h"

namespace {

void BM_AllThreeReportsIntoTheStore(benchmark::State& state) {
  platform::HeadlessBackend machine;
  platform::Install(&machine);
  platform::SetMemoryBudget(platform::kDefaultMemoryBudget);
  Plan plan;
  const auto results = std::make_unique<Results>();
  FillLargestPlan(plan, *results);
  const ReportDate today = ReportDateOf(platform::TheClock().Now(), plan.StartMonth);
  const DebtPlan debts = DebtPlanOf(plan, today.first_year);
  const PayoffRun run = PayoffRunOf(plan, *results);
  long lines = 0;
  ReportStore store;
  for (auto _ : state) {
    const platform::MemoryMark mark = platform::Mark();
    FormatIntoStore(store, debts, run, today, kAllReports);
    lines = 0;
    for (const ReportLine* line = store.FirstLine; line; line = line->next) ++lines;
    store.Clear();
    platform::Release(mark);
  }
  state.counters["lines"] = static_cast<double>(lines);
  if (store.OutputStopped) state.SkipWithError("the store ran out of memory");
  platform::Install(nullptr);
}
BENCHMARK(BM_AllThreeReportsIntoTheStore)->Unit(benchmark::kMicrosecond);

}  // namespace
