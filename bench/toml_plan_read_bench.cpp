// Reading the largest .toml plan file: 100 debts with every key (a promotion and an order
// each) and a one-time payment a year over the 600 months. The goal is under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "files/toml_plan_file.h"
#include "plan/money.h"

namespace {

Money Narrowed(Money value) { return FromBytes(ToBytes(value).data()); }

std::string LargestPlanText() {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 2;
  plan.pledge = 1500;
  plan.strategy = PayoffOrder::kCustom;
  for (int i = 1; i <= kMaxPlanDebts; ++i) {
    Debt debt;
    debt.name = "Creditor number " + std::to_string(i) + " of the household";
    debt.balance = Narrowed(1000 + 987.65 * i);
    debt.apr = Narrowed(3 + 0.25 * (i % 80));
    debt.payment = Narrowed(50 + 12.34 * i);
    debt.minimum = i % 2 ? MinimumRule::kShrinking : MinimumRule::kFixed;
    debt.promo_apr = 0;
    debt.promo_until = 12 + i;
    debt.order = kMaxPlanDebts + 1 - i;
    plan.debts.push_back(debt);
  }
  for (int month = 4; month <= plan.LastMonth(); month += 12) {
    plan.extras.push_back({month, 2500});
  }
  return TomlPlanText(plan);
}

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
