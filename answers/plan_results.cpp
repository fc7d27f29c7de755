#include "answers/plan_results.h"

#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"

void ComputeResults(Plan& plan, Results& results, Baseline baseline) {
  SilentProgress silent;
  ComputeNormalProfile(plan, results.Totals, silent, baseline);
  RunAcceleratedPlan(plan, results, silent);
}
