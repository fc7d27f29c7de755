// Main menu item [5] for a household plan: up to 100 debts in a list, the hub for adding,
// updating and deleting debts, the settings and the one-time payments.
#pragma once

#include "plan/debt_plan.h"

void HouseholdListView(DebtPlan& plan);
