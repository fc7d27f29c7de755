// File Options' save of a household plan, and H, which makes any plan a household plan saved
// under a name the user types.
#pragma once

#include "files/file_dialogs.h"
#include "plan/held_plan.h"
#include "plan/plan_checkpoint.h"

// Saves the household plan, asking for the name (its file's offered); repeated until it is
// saved or the user gives up. A saved plan becomes the checkpoint.
void SaveHouseholdPlan(FileOptionsState& state, HeldPlan& plan, PlanCheckpoint& checkpoint);

// Makes the plan a household plan under a typed name and saves it; a `.TQL` plan is converted
// only when the user has chosen the name. A plan without debts is kept under that name until
// it has something to save.
void SaveAsHouseholdPlan(FileOptionsState& state, HeldPlan& plan, PlanCheckpoint& checkpoint);
