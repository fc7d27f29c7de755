// Reading the largest .toml plan file: 100 debts with every key (a promotion and an order
// each) and a one-time payment a year over the 600 months. The goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/largest_toml_plan.h"
#include "files/toml_plan_file.h"

namespace {

void BM_ReadLargestTomlPlan(benchmark::State& state) {
  const std::string text = LargestPlanText();
  std::string error;
  for (auto _ : state) {
    DebtPlan plan;
    if (!ReadTomlPlan(text, "largest.toml", plan, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(plan.debts.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadLargestTomlPlan)->Unit(benchmark::kMicrosecond);

}  // namespace
