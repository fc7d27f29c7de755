// Main menu items [1] to [3] for a household plan: the start month with its year, the
// liquidation plan with the plan's length in months, and the pledge money.
#pragma once

#include "plan/debt_plan.h"

void HouseholdStartMonthScreen(DebtPlan& plan);
void HouseholdPlanChooser(DebtPlan& plan);
void HouseholdPledgeScreen(DebtPlan& plan);
