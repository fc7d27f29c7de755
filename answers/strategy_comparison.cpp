/*
 * Runs the plan under each strategy, and under its own order when it gives one, then under minimum
 * payments only, turning each run into a StrategyOutcome. MarkBest then flags the rows that
 * finished with the least money paid. One PayoffRun is reused, and each WithStrategy call
 * overwrites it through ComputeResults. A strategy's payoff order comes from the month of each
 * debt's last payment; the minimum-only order comes from the series' months per debt.
 */
#include "answers/strategy_comparison.h"

#include <algorithm>

#include "answers/baseline_label.h"
#include "answers/output_text.h"
#include "answers/plan_results.h"
#include "answers/strategy_names.h"
#include "engine/minimum_only_series.h"
#include "engine/normal_profile.h"
#include "engine/savings_verdict.h"

namespace {

// The names of the debts paid off, in the order of the months they are paid off; debts paid
// off in the same month in table order.
// `payoff_month` holds each debt's month in the plan's order, 0 for a debt never paid off.
std::vector<std::string> NamesByPayoff(const DebtPlan& plan,
                                       const std::vector<int>& payoff_month) {
  // Debts with month 0 are never paid off and are dropped. stable_sort keeps table order among
  // equal months, so months {5, 3, 5} order the debts 1, 0, 2.
  std::vector<int> debts;
  for (int debt = 0; debt < plan.Debts(); ++debt) {
    if (payoff_month[debt] > 0) debts.push_back(debt);
  }
  std::stable_sort(debts.begin(), debts.end(),
                   [&](int a, int b) { return payoff_month[a] < payoff_month[b]; });
  std::vector<std::string> names;
  for (int debt : debts) names.push_back(DisplayName(plan.debts[debt].name));
  return names;
}

// The plan is taken by value, so setting the strategy and ComputeResults' sorting never reach the
// caller's plan.
StrategyOutcome WithStrategy(DebtPlan plan, const StrategyName& strategy, PayoffRun& run) {
  plan.strategy = strategy.code;
  // Saved before ComputeResults sorts the debts, so the pledge search starts from the plan as
  // entered with this strategy.
  const DebtPlan as_entered = plan;
  ComputeResults(plan, run);
  const ProfileTotals& totals = run.totals;
  StrategyOutcome outcome;
  outcome.name = strategy.name;
  outcome.is_strategy = true;
  outcome.months = static_cast<int>(totals.AcceleratedMonths);
  outcome.debt_free_month = DebtFreeMonth(run.first_month, outcome.months);
  outcome.last_month = run.last_month;
  outcome.interest = PaidFigure(totals.AcceleratedInterest);
  outcome.paid = PaidFigure(totals.AcceleratedPaid);
  outcome.savings = ShownCents(totals.TotalSavings);
  // A debt is paid off in the month of its last payment, when its balance reaches 0.
  std::vector<int> payoff_month(plan.debts.size(), 0);
  for (int place = 0; place < run.Debts(); ++place) {
    // An unpaid debt adds its remaining balance to owed_at_end and keeps payoff month 0, which
    // leaves it out of payoff_order.
    if (run.balances[place][run.last_month] > 0) {
      ++outcome.unpaid;
      outcome.owed_at_end += run.balances[place][run.last_month];
      continue;
    }
    for (int month = run.first_month; month <= run.last_month; ++month) {
      if (run.payments[place][month] > 0) payoff_month[place] = month;
    }
  }
  outcome.undetermined = outcome.unpaid > 0;
  outcome.savings_undetermined = SavingsUndetermined(totals, outcome.undetermined);
  outcome.payoff_order = NamesByPayoff(plan, payoff_month);
  if (outcome.undetermined) {
    // The smallest finishing pledge is searched for only when some debt is still owed; the search
    // reuses `run`.
    outcome.finishing = SmallestPledgeFinishingWithin(as_entered, plan.months, run);
  }
  return outcome;
}

StrategyOutcome WithMinimumsOnly(const DebtPlan& plan, const ProfileTotals& totals,
                                 int first_month) {
  StrategyOutcome outcome;
  // The row name carries the fixed-payments note when every debt has its fixed payment.
  outcome.name = "Minimum payments only" + BaselineNote(BaselineOf(plan));
  outcome.undetermined = NormalProfileUndetermined(totals);
  outcome.savings_undetermined = outcome.undetermined;
  outcome.months = static_cast<int>(totals.NormalMonths);
  outcome.debt_free_month = DebtFreeMonth(first_month, outcome.months);
  outcome.interest = PaidFigure(totals.NormalInterest);
  outcome.paid = PaidFigure(totals.NormalPaid);
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan);
  if (outcome.undetermined) {
    // For an unfinished profile, the note shows what is owed after the last of kUndeterminedMonths
    // months, and the month index where those months end.
    outcome.owed_at_end = series.owed[kUndeterminedMonths - 1];
    outcome.last_month = first_month + static_cast<int>(kUndeterminedMonths) - 1;
  }
  std::vector<int> payoff_month(plan.debts.size(), 0);
  for (int debt = 0; debt < plan.Debts(); ++debt) {
    // The series' months count from the start rather than being month indexes, but NamesByPayoff
    // only compares them, so the order still holds.
    if (series.months[debt] > kUndeterminedMonths) {
      ++outcome.unpaid;
    } else {
      payoff_month[debt] = series.months[debt];
    }
  }
  outcome.payoff_order = NamesByPayoff(plan, payoff_month);
  return outcome;
}

// Less money paid wins, to the cent; then fewer months.
bool Better(const StrategyOutcome& a, const StrategyOutcome& b) {
  // Comparing totals rounded to cents keeps floating-point leftovers from separating equal totals:
  // 1000.004 and 999.996 both round to 1000.00, and then months decide.
  const Money a_paid = RoundToCents(a.paid), b_paid = RoundToCents(b.paid);
  if (a_paid != b_paid) return a_paid < b_paid;
  return a.months < b.months;
}

void MarkBest(std::vector<StrategyOutcome>& outcomes) {
  // When no strategy finishes, only the minimum-only row could win, against figures cut off at the
  // plan's end, so nothing is marked.
  if (!AnyStrategyFinishes(outcomes)) return;
  const StrategyOutcome* best = nullptr;
  for (const StrategyOutcome& outcome : outcomes) {
    if (!outcome.undetermined && (best == nullptr || Better(outcome, *best))) best = &outcome;
  }
  if (best == nullptr) return;
  // The winner is copied before the loop below writes to every outcome.
  const StrategyOutcome winner = *best;
  for (StrategyOutcome& outcome : outcomes) {
    // Every finished row that the winner does not beat on rounded cents and months is marked, so
    // ties give several best rows.
    outcome.best = !outcome.undetermined && !Better(winner, outcome);
  }
}

}  // namespace

bool AnyStrategyFinishes(const std::vector<StrategyOutcome>& outcomes) {
  return std::any_of(outcomes.begin(), outcomes.end(), [](const StrategyOutcome& outcome) {
    return outcome.is_strategy && !outcome.undetermined;
  });
}

std::vector<StrategyOutcome> CompareStrategies(const DebtPlan& plan) {
  PayoffRun run;
  std::vector<StrategyOutcome> outcomes;
  for (const StrategyName& strategy : kStrategyNames) {
    outcomes.push_back(WithStrategy(plan, strategy, run));
  }
  // The custom order is added only when GivesCustomOrder accepts the plan.
  if (GivesCustomOrder(plan)) outcomes.push_back(WithStrategy(plan, kCustomOrder, run));
  ProfileTotals normal;
  SilentProgress silent;
  // The normal profile is computed from the entered plan, unsorted, with its own totals, apart
  // from any strategy run.
  ComputeNormalProfile(plan, normal, silent);
  outcomes.push_back(WithMinimumsOnly(plan, normal, plan.start_month));
  MarkBest(outcomes);
  return outcomes;
}
