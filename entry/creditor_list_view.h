// Main menu item [5]: the creditor table with the settings panel, the hub for changes.
#pragma once

#include "plan/plan.h"

void CreditorListView(Plan& plan);
