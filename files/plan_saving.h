// File Options' save: the name dialog, the overwrite question and the write, repeated until the
// plan is saved or the user gives up. Quitting with unsaved changes runs the same steps.
#pragma once

#include "files/file_dialogs.h"
#include "plan/plan.h"
#include "plan/plan_checkpoint.h"

// Runs the save on the dialogs' working record. A saved plan becomes the checkpoint.
void SavePlan(FileOptionsState& state, Plan& plan, PlanCheckpoint& checkpoint);
