#include "shell/shared_plan.h"

Plan& ThePlan() {
  static Plan plan;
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
