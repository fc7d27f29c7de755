// Main menu items [1] to [3]: start month, liquidation plan and pledge money.
#pragma once

#include "plan/plan.h"

void StartMonthScreen(Plan& plan);
void PlanChooser(Plan& plan);
void PledgeMoneyScreen(Plan& plan);
