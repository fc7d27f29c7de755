// The largest plan the reports meet: 30 creditors paying and owing in every one of the 72 months,
// so the monthly reports run to six pages each.
#pragma once

#include <string>

#include "plan/plan.h"

// Thirty creditors whose rates and balances all differ, each row's payment chosen by
// `minimum_of(creditor, row)` once its rate and balance are in place.
template <typename MinimumOf>
void FillThirtyCreditors(Plan& plan, MinimumOf minimum_of) {
  plan.CreditorCount = kMaxCreditors;
  for (int row = 1; row <= kMaxCreditors; ++row) {
    Creditor& creditor = plan.Creditors[row];
    creditor.CreditorName = "Creditor " + std::to_string(row);
    creditor.APR = 5 + (row * 37) % 95;
    creditor.Balance = 99999.99 - row * 2711.13;
    creditor.MinimumPayment = minimum_of(creditor, row);
  }
}

inline void FillLargestPlan(Plan& plan, Results& results) {
  plan.PledgeMoney = 250;
  FillThirtyCreditors(plan, [](const Creditor&, int row) { return Money(1000 + row * 13.37); });
  for (int row = 1; row <= kMaxCreditors; ++row) {
    const Creditor& creditor = plan.Creditors[row];
    for (int month = 1; month <= kLastMonth; ++month) {
      results.PaymentSchedule[row][month] = creditor.MinimumPayment;
      results.BalanceSchedule[row][month] = creditor.Balance - month * 10.5;
    }
    for (int year = 1; year <= kPlanYears; ++year) {
      results.PaymentYearFlags[row][year] = true;
      results.BalanceYearFlags[row][year] = true;
    }
  }
}
