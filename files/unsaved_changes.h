// The question before a changed plan is let go (quitting, loading another, starting a new one).
#pragma once

#include "plan/held_plan.h"
#include "plan/plan_checkpoint.h"

// True when the plan may go: it has not changed since the checkpoint, or the user answered N,
// or answered Y and the save succeeded. False when the user stays with it (Esc, or a save that
// was given up or failed).
bool MayLetPlanGo(HeldPlan& plan, PlanCheckpoint& checkpoint);
