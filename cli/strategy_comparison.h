// `compare`: the plan run under each of the three strategies, and paid with minimum payments
// only, so the user can choose.
#pragma once

#include <string>
#include <vector>

#include "plan/plan.h"

struct StrategyOutcome {
  std::string name;
  // Debts still owed when the figures end (month 72 of a strategy, more than 999 months of
  // minimum payments): months, interest, total and savings cannot be known.
  bool undetermined = false;
  int months = 0;  // to debt free, counted from the start month
  Money interest = 0;
  Money paid = 0;
  Money savings = 0;  // against minimum payments only
  // Names in the order their debts are paid off; debts never paid off are left out.
  std::vector<std::string> payoff_order;
  int unpaid = 0;  // debts still owed when the figures end
  bool best = false;
};

// The three strategies in the chooser's order, then minimum payments only. The rows with the
// least money paid (and of those the fewest months) are marked best. The plan is not changed.
std::vector<StrategyOutcome> CompareStrategies(const Plan& plan);
