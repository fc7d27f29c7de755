// STUB: replaced by the household entry form and list view.
#include "entry/household_entry_form.h"
#include "entry/household_list_view.h"
void HouseholdEntryForm(DebtPlan&) {}
void HouseholdListView(DebtPlan&) {}
