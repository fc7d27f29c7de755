// Moving a plan to a new first month.
#pragma once

#include "plan/debt_plan.h"

// The plan starts in `month` (1..12) of `year` and keeps its length. Month indexes count from
// January of the first year, so every promotion's last month and every one-time payment is
// counted afresh from the new year: each stays in its calendar month.
void MoveStart(DebtPlan& plan, int year, int month);
