// Removing one creditor from the plan's table, as F9 in the creditor list view does.
#pragma once

#include "plan/plan.h"

// Moves the records after `record` (1..CreditorCount) up by one, keeping their order, empties
// the row that held the last record and lowers the count. Each row's PaymentRatio stays where it
// is: the payoff engine sets it afresh for every row in use.
void DeleteCreditor(Plan& plan, int record);
