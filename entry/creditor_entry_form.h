// Main menu item [4]: appends creditors to the plan.
#pragma once

#include "plan/plan.h"

void CreditorEntryForm(Plan& plan);
