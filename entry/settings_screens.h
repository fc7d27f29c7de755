// Main menu items [1] to [3]: start month, liquidation plan and pledge money.
#pragma once

void StartMonthScreen();
void PlanChooser();
void PledgeMoneyScreen();
