/*
 * Computes a plan's figures in the results screen's order: the normal profile into run.totals
 * first, then the accelerated payoff, with progress silenced. Also provides two rounding helpers
 * that keep a zero from showing as "-0.00".
 */
#include "answers/plan_results.h"

#include "engine/engine_progress.h"
#include "engine/normal_profile.h"
#include "engine/payoff_simulation.h"

void ComputeResults(DebtPlan& plan, PayoffRun& run) {
  SilentProgress silent;
  // The normal profile runs before RunPayoff, which sorts the plan's debts into priority order.
  ComputeNormalProfile(plan, run.totals, silent);
  RunPayoff(plan, run, silent);
}

Money ShownCents(Money value) { return RoundToCents(value) + 0.0; }  // -0.0 + 0.0 is +0.0

Money PaidFigure(Money value) { return value > 0 ? value : 0; }  // no -0.0 either
