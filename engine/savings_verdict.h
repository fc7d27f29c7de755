// Whether the figures measured against minimum payments only can be known. The savings are the
// money paid with minimum payments only less the money paid with the plan: the difference of two
// totals, known only when both totals are.
#pragma once

#include "engine/normal_profile.h"
#include "plan/plan.h"

// Minimum payments only take more months than the figures follow: their totals are not known.
inline bool NormalProfileUndetermined(const ProfileTotals& totals) {
  return totals.NormalMonths > kUndeterminedMonths;
}

// `plan_undetermined`: the plan's own totals are not known (debts left after its last month).
inline bool SavingsUndetermined(const ProfileTotals& totals, bool plan_undetermined) {
  return plan_undetermined || NormalProfileUndetermined(totals);
}
