// Main menu item [4] for a household plan: new debts typed one after another.
#pragma once

#include "plan/debt_plan.h"

void HouseholdEntryForm(DebtPlan& plan);
