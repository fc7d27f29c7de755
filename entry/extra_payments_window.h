// A household plan's one-time payments (a tax refund, a bonus): a list of month and amount with
// add, update and delete, reached from the creditor list.
#pragma once

#include "plan/debt_plan.h"

void ExtraPaymentsWindow(DebtPlan& plan);
