// `thornquillet goal` for all four strategies on the largest plan the forms allow: 30 creditors at
// balances near the 99,999.99 limit, the monthly re-ranking strategy among the four. Each
// strategy's search runs the 72-month simulation about 24 times.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/largest_plan.h"
#include "cli/pledge_goals.h"
#include "plan/finance_charge.h"
#include "plan/money.h"
#include "plan/plan.h"
#include "plan/tql_conversion.h"

namespace {

Plan LargestPlan() {
  Plan plan;
  plan.LiquidationPlan = 2;
  plan.StartMonth = 1;
  FillThirtyCreditors(plan, [](const Creditor& creditor, int) {
    return RoundToCents(FinanceCharge(creditor) * 1.2 + 15);
  });
  return plan;
}

// The argument is the months every debt must be paid off within; 12 is out of reach for two
// of the strategies, which then stop after one simulation.
void BM_GoalForAllFourStrategies(benchmark::State& state) {
  const DebtPlan plan = DebtPlanOf(LargestPlan(), 2027);
  const int months = static_cast<int>(state.range(0));
  int reachable = 0;
  for (auto _ : state) {
    const std::vector<StrategyGoal> goals = GoalsFor(plan, months, true);
    reachable = 0;
    for (const StrategyGoal& goal : goals) reachable += goal.goal.reachable;
    benchmark::DoNotOptimize(goals.data());
  }
  state.counters["reachable"] = reachable;
}
BENCHMARK(BM_GoalForAllFourStrategies)->Arg(72)->Arg(36)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
