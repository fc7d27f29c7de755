// Main menu item [8]: save, load or start a new plan.
#pragma once

#include "plan/held_plan.h"
#include "plan/plan_checkpoint.h"

// Save, Load and New keep the checkpoint; Load and New ask before they let a changed plan go.
// Save keeps the kind of file the plan came from; H saves the plan as a household plan (`.toml`)
// under a name the user types, a `.TQL` plan becoming a household plan only then.
void FileOptions(HeldPlan& plan, PlanCheckpoint& checkpoint);
