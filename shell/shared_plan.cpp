/*
 * Each accessor returns a function-local static, built on its first call and kept for the run.
 */
#include "shell/shared_plan.h"

HeldPlan& TheHeldPlan() {
  static HeldPlan plan;
  return plan;
}

Results& TheResults() {
  static Results results;
  return results;
}

PlanCheckpoint& ThePlanCheckpoint() {
  static PlanCheckpoint checkpoint;
  return checkpoint;
}
