/*
 * Pays each debt alone on its minimums from the plan's first month, adds its payments and leftover
 * balances into shared per-month columns, and records how many months each debt took.
 */
#include "engine/minimum_only_series.h"

MinimumOnlySeries ComputeMinimumOnlySeries(const DebtPlan& plan) {
  MinimumOnlySeries series;
  for (const Debt& debt : plan.debts) {
    MinimumPayer payer(debt, plan.start_month);
    int month = 0;
    do {
      ++month;
      // A debt that outlasts every earlier one lengthens both columns with zeros.
      if (static_cast<int>(series.owed.size()) < month) {
        series.owed.push_back(0);
        series.paid.push_back(0);
      }
      Money payment = payer.PayMonth();
      // The normal profile counts the last payment less what it overpaid.
      if (payer.PaidOff()) payment = payment + payer.Balance();
      series.paid[month - 1] = series.paid[month - 1] + payment;
      if (!payer.PaidOff()) series.owed[month - 1] = series.owed[month - 1] + payer.Balance();
    } while (!payer.PaidOff() && month < kNormalMonthLimit);
    series.months.push_back(month);
  }
  return series;
}
