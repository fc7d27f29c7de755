// F6 on the results screen: when each creditor is paid off, as the `payoff` command lists it,
// and the month the plan is debt free.
#pragma once

#include "answers/plan_calendar.h"
#include "plan/debt_plan.h"
#include "plan/plan.h"

// The plan as entered; its rows scroll when more creditors than the window holds, and move
// sideways when long names make them wider than the window.
void ShowPayoffDates(const DebtPlan& plan, const PlanCalendar& calendar);
// The same for a `.TQL` plan, dated today.
void ShowPayoffDates(const Plan& plan);
