// Main menu item [6]: picks the payoff strategy.
#pragma once

#include "plan/plan.h"

void ChooseStrategy(Plan& plan);
