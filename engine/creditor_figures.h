// Figures the engine derives from a `.TQL` plan's creditor rows.
#pragma once

#include <algorithm>

#include "plan/plan.h"

// Rows 1..RowsInUse are in use. A count past the table (only a damaged plan file could hold
// one) must not let the engine run off its arrays.
inline int RowsInUse(const Plan& plan) {
  return std::min<int>(plan.CreditorCount, kMaxCreditors);
}

// The share of the balance the minimum payment represents. The forms keep every balance in use
// above 0; a row without one (a damaged file) counts as having no ratio instead of dividing
// by zero.
inline Money PaymentRatioOf(const Creditor& creditor) {
  return creditor.Balance > 0 ? creditor.MinimumPayment / creditor.Balance : 0;
}
