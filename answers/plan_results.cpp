#include "answers/plan_results.h"

#include "engine/engine_progress.h"
#include "engine/normal_profile.h"
#include "engine/payoff_simulation.h"

void ComputeResults(DebtPlan& plan, PayoffRun& run) {
  SilentProgress silent;
  ComputeNormalProfile(plan, run.totals, silent);
  RunPayoff(plan, run, silent);
}
