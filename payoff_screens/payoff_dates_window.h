// F6 on the results screen: when each creditor is paid off, as the `payoff` command lists it,
// and the month the plan is debt free.
#pragma once

#include "plan/plan.h"

void ShowPayoffDates(const Plan& plan);
