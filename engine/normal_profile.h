// The normal financial profile: every creditor paid only a minimum payment that shrinks with
// its balance, down to a floor. The yardstick the accelerated plan is measured against.
#pragma once

#include "engine/engine_progress.h"
#include "engine/minimum_payment_rule.h"
#include "plan/plan.h"

// Month counts above this are shown as undetermined.
constexpr Money kUndeterminedMonths = 999;

// Sets TotalDebts, NormalPaid, NormalInterest, NormalMonths and NormalOnFixedPayments from the
// creditor rows in use, reporting the running totals after each creditor. Leaves the plan
// untouched. The screens use the shrinking rule; the commands let the user measure against
// fixed payments.
void ComputeNormalProfile(const Plan& plan, ProfileTotals& totals, EngineProgress& progress,
                          Baseline baseline = Baseline::kShrinking);
