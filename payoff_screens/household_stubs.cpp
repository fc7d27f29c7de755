// STUB: replaced by the household strategy chooser and results screen.
#include "payoff_screens/household_results.h"
void ChooseHouseholdStrategy(DebtPlan&) {}
void ShowHouseholdResults(DebtPlan&) {}
