// The program's one plan and its results, static for the whole run, and the plan as it was last
// started, loaded, saved or made new. The screens share them: the shell hands them to each
// screen it runs, and nothing under the shell reaches for them.
#pragma once

#include "plan/held_plan.h"
#include "plan/plan.h"
#include "plan/plan_checkpoint.h"

HeldPlan& TheHeldPlan();
// The held plan's `.TQL` record: the plan itself while it is a `.TQL` plan.
inline Plan& ThePlan() { return TheHeldPlan().tql; }
Results& TheResults();
PlanCheckpoint& ThePlanCheckpoint();
