// A plan's results computed as the results screen computes them, without showing the work: the
// commands and the screens' side windows all take their figures from here.
#pragma once

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"

// The normal profile, each debt on its own minimum rule, then the accelerated plan, which sorts
// the plan's debts into priority order.
void ComputeResults(DebtPlan& plan, PayoffRun& run);
