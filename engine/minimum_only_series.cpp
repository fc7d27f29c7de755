#include "engine/minimum_only_series.h"

#include "engine/creditor_figures.h"
#include "engine/minimum_payment_rule.h"

MinimumOnlySeries ComputeMinimumOnlySeries(const Plan& plan, Baseline baseline) {
  MinimumOnlySeries series;
  for (int row = 1; row <= RowsInUse(plan); ++row) {
    MinimumPayer payer(plan.Creditors[row], baseline);
    int month = 0;
    do {
      ++month;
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
    series.months[row] = month;
  }
  return series;
}
