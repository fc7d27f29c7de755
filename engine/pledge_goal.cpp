/*
 * Searches, in whole cents, for the smallest pledge with which the accelerated payoff leaves
 * nothing owed after a given number of months, then reruns the plan at that pledge to report its
 * months, debt-free month and interest.
 */
#include "engine/pledge_goal.h"

#include <cmath>

#include "engine/engine_progress.h"
#include "engine/payoff_simulation.h"

namespace {

DebtPlan WithPledge(DebtPlan plan, long cents) {
  plan.pledge = static_cast<Money>(cents) / 100;
  return plan;
}

}  // namespace

bool FinishesWithin(DebtPlan plan, int months, PayoffRun& run) {
  SilentProgress silent;
  RunPayoff(plan, run, silent);
  // For example, 12 months from first month 1 checks the balances at the end of month 12.
  return !DebtsOwedAfterMonth(run, run.first_month + months - 1);
}

PledgeGoal SmallestPledgeFinishingWithin(const DebtPlan& plan, int months, PayoffRun& run) {
  PledgeGoal goal;
  long low = 0;  // the pledge below which nothing finishes
  long high = std::lround(plan.largest_pledge * 100);
  if (!FinishesWithin(WithPledge(plan, high), months, run)) return goal;
  // High always finishes, and low only rises past a pledge that did not.
  while (low < high) {
    const long middle = low + (high - low) / 2;
    if (FinishesWithin(WithPledge(plan, middle), months, run)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  DebtPlan found = WithPledge(plan, high);
  SilentProgress silent;
  run.totals = ProfileTotals{};
  RunPayoff(found, run, silent);
  goal.reachable = true;
  goal.pledge = found.pledge;
  goal.months = static_cast<int>(run.totals.AcceleratedMonths);
  goal.debt_free_month = DebtFreeMonth(run.first_month, goal.months);
  Money debts = 0;
  for (const Debt& debt : found.debts) debts += debt.balance;
  goal.interest = run.totals.AcceleratedPaid - debts;
  return goal;
}
