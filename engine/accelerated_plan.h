// The accelerated payoff of a `.TQL` plan, as the results screen and the reports of the
// full-screen planner keep it: the creditor table sorted into priority order and the schedules
// of months 0..72. The general engine (engine/payoff_simulation.h) computes it.
#pragma once

#include "engine/engine_progress.h"
#include "plan/payoff_run.h"
#include "plan/plan.h"

// Re-orders the plan's creditor table into priority order and sets every row's PaymentRatio;
// fills the schedules, the year flags and the accelerated totals and savings of `results`
// (whose normal totals ComputeNormalProfile must have set). Returns the undetermined verdict:
// true when any row of the table still owes money at the end of month 72.
bool RunAcceleratedPlan(Plan& plan, Results& results, EngineProgress& progress);

// The run RunAcceleratedPlan left, in the general form the reports read: places are the
// table's rows in order.
PayoffRun PayoffRunOf(const Plan& plan, const Results& results);
