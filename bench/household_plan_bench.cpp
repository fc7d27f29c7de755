// The largest plan a plan file of our own holds: 100 debts over 600 months, with promotions and
// one-time payments, run under every strategy plus the minimum-only profile, and the goal search
// of every strategy over the whole 600 months.
#include <benchmark/benchmark.h>

#include "bench/hundred_debt_plan.h"
#include "cli/pledge_goals.h"
#include "answers/strategy_names.h"
#include "engine/engine_progress.h"
#include "engine/normal_profile.h"
#include "engine/payoff_simulation.h"

namespace {

void BM_EveryStrategyAndTheBaseline(benchmark::State& state) {
  const DebtPlan entered = HundredDebts();
  SilentProgress silent;
  int months = 0;
  for (auto _ : state) {
    PayoffRun run;
    ComputeNormalProfile(entered, run.totals, silent);
    for (PayoffOrder strategy :
         {PayoffOrder::kHighestRate, PayoffOrder::kHighestFinanceCharge,
          PayoffOrder::kQuickElimination, PayoffOrder::kLowestBalance, PayoffOrder::kCustom}) {
      DebtPlan plan = entered;
      plan.strategy = strategy;
      RunPayoff(plan, run, silent);
      months = static_cast<int>(run.totals.AcceleratedMonths);
    }
  }
  state.counters["months"] = months;
  if (months < kMaxPlanMonths) state.SkipWithError("the plan did not run all its months");
}
BENCHMARK(BM_EveryStrategyAndTheBaseline)->Unit(benchmark::kMillisecond);

void BM_GoalOf600MonthsForEveryStrategy(benchmark::State& state) {
  const DebtPlan plan = HundredDebts();
  int reachable = 0;
  for (auto _ : state) {
    reachable = 0;
    for (const StrategyGoal& goal : GoalsFor(plan, kMaxPlanMonths, true)) {
      reachable += goal.goal.reachable;
    }
  }
  state.counters["reachable"] = reachable;
}
BENCHMARK(BM_GoalOf600MonthsForEveryStrategy)->Unit(benchmark::kMillisecond);

}  // namespace
