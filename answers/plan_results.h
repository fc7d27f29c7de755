// A plan's results computed as the results screen computes them, without showing the work: the
// commands and the screens' side windows all take their figures from here.
#pragma once

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"

// The normal profile, each debt on its own minimum rule, then the accelerated plan, which sorts
// the plan's debts into priority order.
void ComputeResults(DebtPlan& plan, PayoffRun& run);

// A figure as the commands show it: to the cent, what floating-point sums leave over never
// making a zero "-0.00".
Money ShownCents(Money value);
// Money paid: never below zero, and so never "-0.00" either. (A plan whose schedules pay nothing
// in its first month counts no months and no money paid, and its interest, paid less the debts,
// would be less than nothing.)
Money PaidFigure(Money value);
