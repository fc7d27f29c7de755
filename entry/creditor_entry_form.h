// Main menu item [4]: appends creditors to the plan.
#pragma once

void CreditorEntryForm();
