// The main menu's screens as the menu runs them, on the program's one plan: for tables of
// screens a test runs one after the other.
#pragma once

#include "entry/creditor_entry_form.h"
#include "entry/creditor_list_view.h"
#include "entry/settings_screens.h"
#include "files/file_options.h"
#include "payoff_screens/results_screen.h"
#include "payoff_screens/strategy_chooser.h"
#include "shell/shared_plan.h"

namespace menu_screens {

inline void StartMonth() { StartMonthScreen(ThePlan()); }
inline void LiquidationPlan() { PlanChooser(ThePlan()); }
inline void PledgeMoney() { PledgeMoneyScreen(ThePlan()); }
inline void EntryForm() { CreditorEntryForm(ThePlan()); }
inline void ListView() { CreditorListView(ThePlan()); }
inline void Strategy() { ChooseStrategy(ThePlan()); }
inline void ResultsScreen() { ShowResults(ThePlan(), TheResults()); }
inline void Files() { FileOptions(TheHeldPlan(), ThePlanCheckpoint()); }

}  // namespace menu_screens
