// `compare`: the plan run under each of the four strategies, and paid with minimum payments
// only, so the user can choose.
#pragma once

#include <string>
#include <vector>

#include "engine/pledge_goal.h"
#include "plan/debt_plan.h"

struct StrategyOutcome {
  std::string name;
  // Debts still owed when the figures end (month 72 of a strategy, more than 999 months of
  // minimum payments): months, interest, total and savings cannot be known.
  bool undetermined = false;
  int months = 0;  // to debt free, counted from the start month
  int debt_free_month = 0;  // month index of the last payment (1 = January of the first year)
  Money interest = 0;
  Money paid = 0;
  Money savings = 0;  // against minimum payments only
  // Either total the savings are the difference of is undetermined.
  bool savings_undetermined = false;
  // Names in the order their debts are paid off; debts never paid off are left out.
  std::vector<std::string> payoff_order;
  int unpaid = 0;  // debts still owed when the figures end
  bool best = false;
  // An undetermined row: what is still owed when its figures end, the month they end with, and
  // for a strategy the pledge that would finish within the same months.
  Money owed_at_end = 0;
  int last_month = 0;  // month index
  PledgeGoal finishing;
  bool is_strategy = false;  // false for the row of minimum payments only
};

// The four strategies in the command line's order, the plan's own order when it gives one, then
// minimum payments only, each debt on its own rule. Of the rows that finish, those with the least
// money paid (and of those the fewest months) are marked best; when no strategy finishes, no row
// is, since minimum payments would only be compared with figures cut off at the plan's last
// month. The plan is not changed.
std::vector<StrategyOutcome> CompareStrategies(const DebtPlan& plan);

// Some strategy of the comparison pays every debt off within the plan's months.
bool AnyStrategyFinishes(const std::vector<StrategyOutcome>& outcomes);
