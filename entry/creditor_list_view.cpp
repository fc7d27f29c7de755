#include "entry/creditor_list_view.h"

// Not written yet: the menu item returns at once.
void CreditorListView() {}
