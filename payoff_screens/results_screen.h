// Main menu item [7]: computes both financial profiles and shows them with the savings.
#pragma once

#include "plan/plan.h"

void ShowResults(Plan& plan, Results& results);
