// The way back from the general plan to a `.TQL` plan, for the plans that fit the file and the
// planner's screens: at most 30 debts with names of at most 12 characters of the code page,
// amounts within the forms' limits, every debt a revolving account, no promotion, no one-time
// payment, no order of the user's own, and months that end in December of the sixth year.
#pragma once

#include <string>
#include <vector>

#include "plan/debt_plan.h"
#include "plan/plan.h"

// Fills `plan`'s settings and rows (rows past the debts emptied, the file name untouched) and
// gives true when the plan fits; otherwise gives every reason it does not, one phrase each
// ("debt "Home loan": balance 250,000.00 is more than 99,999.99"), and leaves `plan` alone.
// Each row's payment ratio is the minimum payment over the balance, as the payoff engine sets
// it before the planner saves a computed plan.
bool TqlPlanOf(const DebtPlan& debts, Plan& plan, std::vector<std::string>& reasons);
