// Main menu items [6] and [7] for a household plan: the strategy chooser with every strategy a
// household plan takes, and the results screen with its side windows and reports.
#pragma once

#include "plan/debt_plan.h"

void ChooseHouseholdStrategy(DebtPlan& plan);
void ShowHouseholdResults(DebtPlan& plan);
