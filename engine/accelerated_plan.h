// The accelerated payoff: the creditor table sorted into priority order by the plan's strategy,
// then up to 72 months in which every creditor gets its minimum payment, the pledge money goes
// to the highest-priority debt still owing, a payoff's leftover goes on to the next debts the
// same month, and every paid-off debt's minimum payment joins the pledge from the next month.
#pragma once

#include "engine/engine_progress.h"
#include "plan/plan.h"

// Re-orders the plan's creditor table into priority order and sets every row's PaymentRatio;
// fills the schedules, the year flags and the accelerated totals and savings of `results`
// (whose normal totals ComputeNormalProfile must have set). Returns the undetermined verdict:
// true when any row of the table still owes money at the end of month 72.
bool RunAcceleratedPlan(Plan& plan, Results& results, EngineProgress& progress);

// Some debt of the plan and results RunAcceleratedPlan left is still owed at the end of the
// month with that index.
bool DebtsOwedAfterMonth(const Plan& plan, const Results& results, int month);
// The undetermined verdict: some debt is still owed at the end of month 72.
bool DebtsOwedAfterLastMonth(const Plan& plan, const Results& results);

// The months the schedules give the plan: from its start month to month 72.
int ScheduledMonths(const Plan& plan);
