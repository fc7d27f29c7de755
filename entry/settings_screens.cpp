#include "entry/settings_screens.h"

// Not written yet: the menu items return at once.
void StartMonthScreen() {}
void PlanChooser() {}
void PledgeMoneyScreen() {}
