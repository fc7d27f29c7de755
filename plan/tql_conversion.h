// A `.TQL` plan as one case of the general plan: at most 30 debts, every one a revolving
// account, no promotion, no one-time payment, and months that end in December of its sixth
// year.
#pragma once

#include "plan/debt_plan.h"
#include "plan/plan.h"

// `first_year` is the calendar year the plan's first month falls in (the file has none).
// Debts keep the table's order, which is the last tie-break of every priority order.
DebtPlan DebtPlanOf(const Plan& plan, int first_year);
