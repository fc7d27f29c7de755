#include "entry/creditor_entry_form.h"

// Not written yet: the menu item returns at once.
void CreditorEntryForm() {}
