// STUB: replaced by the household settings screens.
#include "entry/extra_payments_window.h"
#include "entry/household_settings.h"
void HouseholdStartMonthScreen(DebtPlan&) {}
void HouseholdPlanChooser(DebtPlan&) {}
void HouseholdPledgeScreen(DebtPlan&) {}
void ExtraPaymentsWindow(DebtPlan&) {}
