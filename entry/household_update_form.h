// Editing one debt of a household plan, from its list.
#pragma once

#include "plan/debt_plan.h"

// Shows debt `index` (0..Debts() - 1) in the debt form and lets every field be visited in any
// order: Enter, Tab and Down go to the next field, Shift-Tab and Up to the one before, each
// value checked as it is left. F7 keeps the changes, after checking the payment once more
// against the rate and balance it now meets; Esc leaves the debt as it was.
void HouseholdUpdateForm(DebtPlan& plan, int index);
