// One month's interest on a creditor's balance: the figure the forms check minimum payments
// against and the payoff engine charges.
#pragma once

#include "plan/plan.h"

// One month's interest on the row's balance, rounded to cents.
Money FinanceCharge(const Creditor& creditor);
