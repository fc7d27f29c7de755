// Main menu item [8]: save, load or start a new plan.
#pragma once

#include "plan/plan.h"
#include "plan/plan_checkpoint.h"

// Save, Load and New keep the checkpoint; Load and New ask before they let a changed plan go.
void FileOptions(Plan& plan, PlanCheckpoint& checkpoint);
