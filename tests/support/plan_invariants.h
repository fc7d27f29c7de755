// What every plan screen must keep true of the plan, whatever keys it was given: used after each
// screen returns in the soak tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plan/money.h"
#include "entry/alert_box.h"
#include "plan/finance_charge.h"
#include "plan/plan.h"

namespace plan_invariants {


inline ::testing::AssertionResult RowInUseHolds(const Plan& plan, int row) {
  const Creditor& c = plan.Creditors[row];
  const std::string where = "row " + std::to_string(row) + " (in use): ";
  const std::string name = c.CreditorName.Str();
  if (name.size() != static_cast<std::size_t>(kNameLength) ||
      name.find_first_not_of(' ') == std::string::npos) {
    return ::testing::AssertionFailure() << where << "name \"" << name
                                         << "\" is not a non-blank 12-character name";
  }
  if (!(c.APR >= 0 && c.APR <= kMaxRate)) {
    return ::testing::AssertionFailure() << where << "APR " << c.APR << " outside 0..99.99";
  }
  if (!(c.Balance > 0 && c.Balance <= kMaxAmount)) {
    return ::testing::AssertionFailure() << where << "balance " << c.Balance
                                         << " outside (0, 99999.99]";
  }
  const Money lower_bound = c.APR == 0 ? 0.01 : FinanceCharge(c);
  if (!(c.MinimumPayment >= lower_bound && c.MinimumPayment <= c.Balance)) {
    return ::testing::AssertionFailure() << where << "minimum payment " << c.MinimumPayment
                                         << " outside " << lower_bound << ".." << c.Balance;
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult EmptyRowHolds(const Plan& plan, int row) {
  const Creditor& c = plan.Creditors[row];
  if (!c.CreditorName.Empty() || c.APR != 0 || c.Balance != 0 || c.MinimumPayment != 0) {
    return ::testing::AssertionFailure()
           << "row " << row << " lies above the count but is not empty (name \""
           << c.CreditorName.Str() << "\", APR " << c.APR << ", balance " << c.Balance
           << ", payment " << c.MinimumPayment << ")";
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SettingsHold(const Plan& plan) {
  if (plan.StartMonth < 1 || plan.StartMonth > 12) {
    return ::testing::AssertionFailure() << "start month " << int{plan.StartMonth};
  }
  if (plan.LiquidationPlan != 1 && plan.LiquidationPlan != 2) {
    return ::testing::AssertionFailure() << "liquidation plan " << int{plan.LiquidationPlan};
  }
  if (!(plan.PledgeMoney >= 0 && plan.PledgeMoney <= kMaxAmount)) {
    return ::testing::AssertionFailure() << "pledge money " << plan.PledgeMoney;
  }
  if (plan.PayoffStrategy != kQuickElimination && plan.PayoffStrategy != kHighestRate &&
      plan.PayoffStrategy != kHighestFinanceCharge) {
    return ::testing::AssertionFailure() << "payoff strategy " << int{plan.PayoffStrategy};
  }
  return ::testing::AssertionSuccess();
}

}  // namespace plan_invariants

// Usage: EXPECT_TRUE(PlanInvariantsHold(ThePlan())) << "after key " << n;
// The count is 0 to 30; rows in use have a non-blank 12-character name, 0 <= APR <= 99.99,
// 0 < balance <= 99,999.99 and a minimum payment from its lower bound (the finance charge, or
// 0.01 at APR 0) up to the balance; the rows above the count are empty; the settings are in range.
inline ::testing::AssertionResult PlanInvariantsHold(const Plan& plan) {
  if (plan.CreditorCount > kMaxCreditors) {
    return ::testing::AssertionFailure() << "creditor count " << int{plan.CreditorCount};
  }
  for (int row = 1; row <= kMaxCreditors; ++row) {
    const ::testing::AssertionResult result = row <= plan.CreditorCount
                                                  ? plan_invariants::RowInUseHolds(plan, row)
                                                  : plan_invariants::EmptyRowHolds(plan, row);
    if (!result) return result;
  }
  return plan_invariants::SettingsHold(plan);
}
