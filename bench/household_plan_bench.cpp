// The largest plan a plan file of our own holds: 100 debts over 600 months, with promotions and
// one-time payments, run under every strategy plus the minimum-only profile, and the goal search
// of every strategy over the whole 600 months.
#include <benchmark/benchmark.h>

#include <string>

#include "cli/pledge_goals.h"
#include "answers/strategy_names.h"
#include "engine/engine_progress.h"
#include "engine/normal_profile.h"
#include "engine/payoff_simulation.h"
#include "plan/debt_plan.h"

namespace {

// Balances and rates that all differ; every third payment below the first month's interest,
// so that those debts are still owed at the end and the plan runs all of its 600 months; every fifth debt has a promotion that
// ends in a different month, every debt a place in a custom order.
DebtPlan HundredDebts() {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 2;
  plan.months = kMaxPlanMonths;
  plan.pledge = 25;
  plan.largest_pledge = 999999.99;
  plan.strategy = PayoffOrder::kHighestFinanceCharge;
  for (int debt = 1; debt <= kMaxPlanDebts; ++debt) {
    Debt d;
    d.name = "Debt " + std::to_string(debt);
    d.balance = (debt % 3 == 0 ? 2000000 : 20000) + debt * 1731.17;
    d.apr = 3 + (debt * 37) % 27;
    const Money interest = d.balance * d.apr / 1200;
    d.payment = debt % 3 == 0 ? interest * 0.5 : interest + 1 + debt % 7;
    d.minimum = debt % 2 == 0 ? MinimumRule::kFixed : MinimumRule::kShrinking;
    if (debt % 5 == 0) {
      d.promo_apr = 0;
      d.promo_until = 2 + debt;
    }
    d.order = kMaxPlanDebts + 1 - debt;
    plan.debts.push_back(d);
  }
  plan.extras = {{14, 2500}, {26, 1000}, {100, 5000}};
  return plan;
}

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
