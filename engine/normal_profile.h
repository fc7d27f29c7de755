// The normal financial profile: every creditor paid only a minimum payment that shrinks with
// its balance, down to a floor. The yardstick the accelerated plan is measured against.
#pragma once

#include "engine/engine_progress.h"
#include "plan/plan.h"

constexpr Money kPaymentFloor = 15;
constexpr int kNormalMonthLimit = 3000;
// Month counts above this are shown as undetermined.
constexpr Money kUndeterminedMonths = 999;

// Sets TotalDebts, NormalPaid, NormalInterest and NormalMonths from the creditor rows in use,
// reporting the running totals after each creditor. Leaves the plan untouched.
void ComputeNormalProfile(const Plan& plan, ProfileTotals& totals, EngineProgress& progress);
