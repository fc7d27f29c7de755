// The normal financial profile: every debt paid only its minimum payment, by its own rule. The
// yardstick the accelerated plan is measured against.
#pragma once

#include "engine/engine_progress.h"
#include "engine/minimum_payment_rule.h"
#include "plan/debt_plan.h"
#include "plan/plan.h"

// Month counts above this are shown as undetermined.
constexpr Money kUndeterminedMonths = 999;

// Sets TotalDebts, NormalPaid, NormalInterest, NormalMonths and NormalOnFixedPayments (every
// debt on the fixed rule) from the plan's debts, reporting the running totals after each debt.
// Leaves the plan untouched.
void ComputeNormalProfile(const DebtPlan& plan, ProfileTotals& totals, EngineProgress& progress);

// The same for a `.TQL` plan's rows in use, every debt paid by `baseline`'s rule: the screens
// use the shrinking rule; the commands let the user measure against fixed payments.
void ComputeNormalProfile(const Plan& plan, ProfileTotals& totals, EngineProgress& progress,
                          Baseline baseline = Baseline::kShrinking);

// Every debt of the plan is paid its fixed payment when paying minimums only: the outputs then
// name the baseline.
bool EveryDebtOnFixedPayments(const DebtPlan& plan);

// The plan with every debt paid by `baseline` when paying minimums only.
DebtPlan WithBaseline(DebtPlan plan, Baseline baseline);
