// A new, empty plan: what the program starts with and what File options' New gives.
#pragma once

#include "plan/plan.h"

// Gives the plan its defaults (start month: the month after today's) and shows the file name.
void ResetPlan(Plan& plan);
