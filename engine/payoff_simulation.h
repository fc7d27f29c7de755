// The accelerated payoff of a general plan: the debts sorted into priority order by the plan's
// strategy, then month after month from the plan's first month until every debt is paid or
// its months have passed: every debt gets its minimum payment, the pledge money (and a
// one-time payment, in its month) goes to the highest-priority debt still owing, a payoff's
// leftover goes on to the next debts the same month, and every paid-off debt's minimum payment
// joins the pledge from the next month.
#pragma once

#include "engine/engine_progress.h"
#include "plan/debt_plan.h"
#include "plan/payoff_run.h"

// Re-orders the plan's debts into priority order and fills `run`: the schedules, the order,
// the accelerated totals, and the savings against the normal totals `run.totals` already holds
// (ComputeNormalProfile's). Returns the undetermined verdict: true when any debt is still owed
// at the end of the plan's last month.
bool RunPayoff(DebtPlan& plan, PayoffRun& run, EngineProgress& progress);

// Some debt of the run is still owed at the end of the month with that index.
bool DebtsOwedAfterMonth(const PayoffRun& run, int month);
