#include "engine/pledge_goal.h"

#include <algorithm>
#include <cmath>

#include "engine/accelerated_plan.h"
#include "engine/creditor_figures.h"
#include "engine/engine_progress.h"

namespace {

Plan WithPledge(Plan plan, long cents) {
  plan.PledgeMoney = static_cast<Money>(cents) / 100;
  return plan;
}

}  // namespace

bool FinishesWithin(Plan plan, int months, Results& results) {
  SilentProgress silent;
  RunAcceleratedPlan(plan, results, silent);
  const int last = std::min(results.ScheduleStartMonth + months - 1, kLastMonth);
  return !DebtsOwedAfterMonth(plan, results, last);
}

PledgeGoal SmallestPledgeFinishingWithin(const Plan& plan, int months, Results& results) {
  PledgeGoal goal;
  long low = 0;  // the pledge below which nothing finishes
  long high = std::lround(kMaxAmount * 100);
  if (!FinishesWithin(WithPledge(plan, high), months, results)) return goal;
  while (low < high) {
    const long middle = low + (high - low) / 2;
    if (FinishesWithin(WithPledge(plan, middle), months, results)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  Plan found = WithPledge(plan, high);
  SilentProgress silent;
  RunAcceleratedPlan(found, results, silent);
  goal.reachable = true;
  goal.pledge = found.PledgeMoney;
  goal.months = static_cast<int>(results.Totals.AcceleratedMonths);
  goal.debt_free_month = results.ScheduleStartMonth + goal.months - 1;
  Money debts = 0;
  for (int row = 1; row <= RowsInUse(found); ++row) debts += found.Creditors[row].Balance;
  goal.interest = results.Totals.AcceleratedPaid - debts;
  return goal;
}
