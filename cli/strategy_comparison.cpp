/*
 * Runs the plan under each built-in strategy and with minimum payments only, turns each run into a
 * StrategyOutcome, and marks the best. WithStrategy computes the accelerated results on a copy of
 * the plan with the strategy set. WithMinimumsOnly reads the normal profile and the minimum-only
 * series. MarkBest then compares only outcomes whose figures are known.
 */
#include "cli/strategy_comparison.h"

#include <algorithm>
#include <memory>

#include "cli/command_plan.h"
#include "cli/output_text.h"
#include "cli/strategy_names.h"
#include "engine/minimum_only_series.h"
#include "engine/normal_profile.h"

namespace {

// The names of the debts paid off, in the order of the months they are paid off; debts paid
// off in the same month in table order.
std::vector<std::string> NamesByPayoff(const Plan& plan, const std::vector<int>& payoff_month) {
  std::vector<int> rows;
  // Rows are numbered from 1, as in the creditor table. A payoff month of 0 means the debt was
  // never paid off, so it is left out.
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    if (payoff_month[row] > 0) rows.push_back(row);
  }
  // The stable sort keeps table order among debts paid off in the same month.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](int a, int b) { return payoff_month[a] < payoff_month[b]; });
  std::vector<std::string> names;
  for (int row : rows) names.push_back(DisplayName(plan.Creditors[row].CreditorName.View()));
  return names;
}

StrategyOutcome WithStrategy(Plan plan, const StrategyName& strategy, Baseline baseline,
                             Results& results) {
  plan.PayoffStrategy = strategy.code;
  // This copy is taken before ComputeResults is handed the plan, so the pledge search below starts
  // from the plan as it was.
  const Plan as_entered = plan;
  ComputeResults(plan, results, baseline);
  const ProfileTotals& totals = results.Totals;
  StrategyOutcome outcome;
  outcome.name = strategy.name;
  outcome.is_strategy = true;
  outcome.months = static_cast<int>(totals.AcceleratedMonths);
  // No months at all (nothing paid in the first month): debt free as the plan starts, not
  // before.
  outcome.debt_free_month = results.ScheduleStartMonth + std::max(outcome.months, 1) - 1;
  outcome.last_month = kLastMonth;
  outcome.interest = PaidFigure(totals.AcceleratedInterest);
  outcome.paid = PaidFigure(totals.AcceleratedPaid);
  outcome.savings = ShownCents(totals.TotalSavings);
  // A debt is paid off in the month of its last payment, when its balance reaches 0.
  std::vector<int> payoff_month(plan.CreditorCount + 1, 0);
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    // A positive balance in the last month means the debt was never cleared, and that balance adds
    // to what is still owed at the end.
    if (results.BalanceSchedule[row][kLastMonth] > 0) {
      ++outcome.unpaid;
      outcome.owed_at_end += results.BalanceSchedule[row][kLastMonth];
      continue;
    }
    for (int month = results.ScheduleStartMonth; month <= kLastMonth; ++month) {
      // Later months overwrite earlier ones, so the last month with a payment is the payoff month.
      if (results.PaymentSchedule[row][month] > 0) payoff_month[row] = month;
    }
  }
  outcome.undetermined = outcome.unpaid > 0;
  outcome.payoff_order = NamesByPayoff(plan, payoff_month);
  if (outcome.undetermined) {
    // Only an outcome that cannot finish is given the smallest pledge that would finish by the
    // last month.
    outcome.finishing = SmallestPledgeFinishingWithin(as_entered, kLastMonth, results);
  }
  return outcome;
}

StrategyOutcome WithMinimumsOnly(const Plan& plan, const ProfileTotals& totals, int first_month,
                                 Baseline baseline) {
  StrategyOutcome outcome;
  outcome.name = "Minimum payments only";
  outcome.undetermined = totals.NormalMonths > kUndeterminedMonths;
  outcome.months = static_cast<int>(totals.NormalMonths);
  outcome.debt_free_month = first_month + std::max(outcome.months, 1) - 1;
  outcome.interest = PaidFigure(totals.NormalInterest);
  outcome.paid = PaidFigure(totals.NormalPaid);
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan, baseline);
  if (outcome.undetermined) {
    // owed[k] is the total after month k + 1, so this index is the last month within the limit.
    outcome.owed_at_end = series.owed[kUndeterminedMonths - 1];
    outcome.last_month = first_month + static_cast<int>(kUndeterminedMonths) - 1;
  }
  std::vector<int> payoff_month(plan.CreditorCount + 1, 0);
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    // A debt that the series does not clear within the limit counts as unpaid and is left out of
    // the payoff order.
    if (series.months[row] > kUndeterminedMonths) {
      ++outcome.unpaid;
    } else {
      payoff_month[row] = series.months[row];
    }
  }
  outcome.payoff_order = NamesByPayoff(plan, payoff_month);
  return outcome;
}

// Less money paid wins, to the cent; then fewer months.
bool Better(const StrategyOutcome& a, const StrategyOutcome& b) {
  // Amounts are rounded first, so amounts that differ by less than a cent tie, and months then
  // decide.
  const Money a_paid = RoundToCents(a.paid), b_paid = RoundToCents(b.paid);
  if (a_paid != b_paid) return a_paid < b_paid;
  return a.months < b.months;
}

void MarkBest(std::vector<StrategyOutcome>& outcomes) {
  const StrategyOutcome* best = nullptr;
  for (const StrategyOutcome& outcome : outcomes) {
    // Undetermined outcomes never win. Because Better is strict, the first of several equal
    // outcomes stays as the winner.
    if (!outcome.undetermined && (best == nullptr || Better(outcome, *best))) best = &outcome;
  }
  if (best == nullptr) return;
  const StrategyOutcome winner = *best;
  for (StrategyOutcome& outcome : outcomes) {
    // Every known outcome that the winner does not beat is marked, so tied rows all share best.
    outcome.best = !outcome.undetermined && !Better(winner, outcome);
  }
}

}  // namespace

std::vector<StrategyOutcome> CompareStrategies(const Plan& plan, Baseline baseline) {
  // One Results, held on the heap, is reused by each strategy's run.
  const auto results = std::make_unique<Results>();
  std::vector<StrategyOutcome> outcomes;
  for (const StrategyName& strategy : kStrategyNames) {
    outcomes.push_back(WithStrategy(plan, strategy, baseline, *results));
  }
  ProfileTotals normal;
  SilentProgress silent;
  ComputeNormalProfile(plan, normal, silent, baseline);
  // The minimum-only row takes its start month from the last strategy's results.
  outcomes.push_back(WithMinimumsOnly(plan, normal, results->ScheduleStartMonth, baseline));
  MarkBest(outcomes);
  return outcomes;
}
