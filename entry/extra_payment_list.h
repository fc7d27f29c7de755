// The one-time payments as their window keeps them: in month order, the payments of one month
// in the order they were entered.
#pragma once

#include <vector>

#include "plan/debt_plan.h"

std::vector<ExtraPayment> InMonthOrder(std::vector<ExtraPayment> payments);

// Adds the payment after every payment of its month and of the months before; returns where
// it went.
int AddInMonthOrder(std::vector<ExtraPayment>& payments, const ExtraPayment& payment);

// Payment `index` becomes `payment`: in its place while its month stays, otherwise moved to the
// end of its new month. Returns where it went.
int ReplaceInMonthOrder(std::vector<ExtraPayment>& payments, int index,
                        const ExtraPayment& payment);

// The same payments in the same order, each from the same place of the plan's file.
bool SamePayments(const std::vector<ExtraPayment>& a, const std::vector<ExtraPayment>& b);
