// All three reports of the largest plan as a PDF of the printed pages: the printer stream made
// in memory and drawn by cairo, as `thornquillet report all --pdf` does (the file write aside).
// The size of the document is the counter "bytes".
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/largest_plan.h"
#include "paper/pdf_pages.h"
#include "engine/accelerated_plan.h"
#include "plan/plan.h"
#include "plan/tql_conversion.h"
#include "platform/machines/headless_backend.h"
#include "reports/printer_settings.h"
#include "reports/printer_stream.h"
#include "reports/report_selection.h"

namespace {

void BM_AllThreeReportsAsPdf(benchmark::State& state) {
  platform::HeadlessBackend machine;
  platform::Install(&machine);
  Plan plan;
  const auto results = std::make_unique<Results>();
  FillLargestPlan(plan, *results);
  const ReportDate today = ReportDateOf(platform::TheClock().Now(), plan.StartMonth);
  const DebtPlan debts = DebtPlanOf(plan, today.first_year);
  const PayoffRun run = PayoffRunOf(plan, *results);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string stream =
        PrinterStreamOf(debts, run, today, kAllReports, DefaultPrinterSettings());
    bytes = paper::PdfOfPrinterStream(stream, platform::PaperSize::kA4).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  if (bytes == 0) state.SkipWithError("cairo made no document");
  platform::Install(nullptr);
}
BENCHMARK(BM_AllThreeReportsAsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
