// Main menu item [8]: save, load or start a new plan.
#pragma once

#include "plan/plan.h"

void FileOptions(Plan& plan);
