// The normal profile month by month: what is still owed, and what is paid, at the end of each
// month when every creditor gets only its minimum payment. The charts draw it beside
// the accelerated plan; the totals agree with ComputeNormalProfile's.
#pragma once

#include <vector>

#include "engine/minimum_payment_rule.h"
#include "plan/plan.h"

struct MinimumOnlySeries {
  // Index k - 1 holds month k, counted from the first month of payments. The series ends with
  // the month the last debt is paid off, or at the month limit while money is still owed.
  std::vector<Money> owed;  // all balances at the month's end; a paid-off debt counts 0
  std::vector<Money> paid;  // the month's payments, a payoff's overpayment taken back out
  // The months each row in use (1..CreditorCount) takes: the month its debt is paid off, or the
  // month limit.
  int months[kMaxCreditors + 1] = {};
};

MinimumOnlySeries ComputeMinimumOnlySeries(const Plan& plan,
                                           Baseline baseline = Baseline::kShrinking);
