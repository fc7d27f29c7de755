// How the commands and windows name the rule of minimum payments only beside its figures: the
// fixed baseline is named wherever its figures appear, so that no output passes them off as the
// screens'.
#pragma once

#include <string>

#include "engine/minimum_payment_rule.h"
#include "engine/normal_profile.h"
#include "plan/debt_plan.h"

// Added to a label or heading of minimum-only figures: empty for the screens' shrinking rule.
inline std::string BaselineNote(Baseline baseline) {
  return baseline == Baseline::kFixed ? " (fixed payments)" : "";
}

// The rule of the plan's minimum-only figures, as far as a label tells it: fixed payments when
// every debt has its fixed payment.
inline Baseline BaselineOf(const DebtPlan& plan) {
  return EveryDebtOnFixedPayments(plan) ? Baseline::kFixed : Baseline::kShrinking;
}
