// What the payoff engine makes of a general plan: the accelerated plan month by month, its
// totals beside the normal profile's, and the verdict.
#pragma once

#include <algorithm>
#include <vector>

#include "plan/plan.h"

// The month index of the last payment of a plan that pays for `months` months from
// `first_month`: one that pays nothing is debt free as it starts, never before.
inline int DebtFreeMonth(int first_month, int months) {
  return first_month + std::max(months, 1) - 1;
}

struct PayoffRun {
  int first_month = 1;  // month index of the first month paid
  int last_month = 0;   // month index of the last month the plan may run
  // For each place in priority order, the index its debt had in the plan before the run.
  std::vector<int> order;
  // By place in priority order, then by month index 0..last_month. Months before the first
  // month and after a debt's payoff read 0.
  std::vector<std::vector<Money>> payments;
  std::vector<std::vector<Money>> balances;
  ProfileTotals totals;
  bool undetermined = false;  // some debt is still owed at the end of the last month

  int Debts() const { return static_cast<int>(payments.size()); }
};
