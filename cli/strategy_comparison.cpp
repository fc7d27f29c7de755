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
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    if (payoff_month[row] > 0) rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [&](int a, int b) { return payoff_month[a] < payoff_month[b]; });
  std::vector<std::string> names;
  for (int row : rows) names.push_back(DisplayName(plan.Creditors[row].CreditorName.View()));
  return names;
}

StrategyOutcome WithStrategy(Plan plan, const StrategyName& strategy, Results& results) {
  plan.PayoffStrategy = strategy.code;
  ComputeResults(plan, results);
  const ProfileTotals& totals = results.Totals;
  StrategyOutcome outcome;
  outcome.name = strategy.name;
  outcome.months = static_cast<int>(totals.AcceleratedMonths);
  outcome.interest = totals.AcceleratedInterest;
  outcome.paid = totals.AcceleratedPaid;
  outcome.savings = totals.TotalSavings;
  // A debt is paid off in the month of its last payment, when its balance reaches 0.
  std::vector<int> payoff_month(plan.CreditorCount + 1, 0);
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    if (results.BalanceSchedule[row][kLastMonth] > 0) {
      ++outcome.unpaid;
      continue;
    }
    for (int month = results.ScheduleStartMonth; month <= kLastMonth; ++month) {
      if (results.PaymentSchedule[row][month] > 0) payoff_month[row] = month;
    }
  }
  outcome.undetermined = outcome.unpaid > 0;
  outcome.payoff_order = NamesByPayoff(plan, payoff_month);
  return outcome;
}

StrategyOutcome WithMinimumsOnly(const Plan& plan, const ProfileTotals& totals) {
  StrategyOutcome outcome;
  outcome.name = "Minimum payments only";
  outcome.undetermined = totals.NormalMonths > kUndeterminedMonths;
  outcome.months = static_cast<int>(totals.NormalMonths);
  outcome.interest = totals.NormalInterest;
  outcome.paid = totals.NormalPaid;
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan);
  std::vector<int> payoff_month(plan.CreditorCount + 1, 0);
  for (int row = 1; row <= plan.CreditorCount; ++row) {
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
  const Money a_paid = RoundToCents(a.paid), b_paid = RoundToCents(b.paid);
  if (a_paid != b_paid) return a_paid < b_paid;
  return a.months < b.months;
}

void MarkBest(std::vector<StrategyOutcome>& outcomes) {
  const StrategyOutcome* best = nullptr;
  for (const StrategyOutcome& outcome : outcomes) {
    if (!outcome.undetermined && (best == nullptr || Better(outcome, *best))) best = &outcome;
  }
  if (best == nullptr) return;
  const StrategyOutcome winner = *best;
  for (StrategyOutcome& outcome : outcomes) {
    outcome.best = !outcome.undetermined && !Better(winner, outcome);
  }
}

}  // namespace

std::vector<StrategyOutcome> CompareStrategies(const Plan& plan) {
  const auto results = std::make_unique<Results>();
  std::vector<StrategyOutcome> outcomes;
  for (const StrategyName& strategy : kStrategyNames) {
    outcomes.push_back(WithStrategy(plan, strategy, *results));
  }
  outcomes.push_back(WithMinimumsOnly(plan, results->Totals));
  MarkBest(outcomes);
  return outcomes;
}
