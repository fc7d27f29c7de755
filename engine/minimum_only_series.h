// The normal profile month by month: what is still owed, and what is paid, at the end of each
// month when every debt gets only its minimum payment. The charts draw it beside the
// accelerated plan; the totals agree with ComputeNormalProfile's.
#pragma once

#include <vector>

#include "engine/minimum_payment_rule.h"
#include "plan/debt_plan.h"

struct MinimumOnlySeries {
  // Index k - 1 holds month k, counted from the first month of payments. The series ends with
  // the month the last debt is paid off, or at the month limit while money is still owed.
  std::vector<Money> owed;  // all balances at the month's end; a paid-off debt counts 0
  std::vector<Money> paid;  // the month's payments, a payoff's overpayment taken back out
  // The months each debt (in the plan's order) takes: the month it is paid off, or the month
  // limit.
  std::vector<int> months;
};

MinimumOnlySeries ComputeMinimumOnlySeries(const DebtPlan& plan);
