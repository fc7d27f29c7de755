// Plans for the plan file tests: a sample plan with known values, and a comparison that names
// the first field that differs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plan/plan.h"

namespace plan_fixtures {

inline void SetRow(Plan& plan, int row, const char* name, Money rate, Money balance,
                   Money payment) {
  Creditor& c = plan.Creditors[row];
  c.CreditorName = name;
  c.APR = rate;
  c.Balance = balance;
  c.MinimumPayment = payment;
  c.PaymentRatio = payment / balance;
}

// Three creditors with names of 12, 4 and 12 characters, unusual settings and a stale payment
// ratio in an unused row (which a save must keep).
inline Plan SamplePlan() {
  Plan plan;
  plan.PayoffStrategy = kQuickElimination;
  plan.LiquidationPlan = 2;
  plan.StartMonth = 11;
  plan.PledgeMoney = 250.75;
  SetRow(plan, 1, "VISA GOLD   ", 18.9, 1234.56, 45.5);
  SetRow(plan, 2, "AUTO", 0, 99999.99, 99999.99);
  SetRow(plan, 3, "STORE CARD 9", 99.99, 0.01, 0.01);
  plan.CreditorCount = 3;
  plan.Creditors[7].PaymentRatio = 0.125;
  plan.CurrentFileName = "SAMPLE";
  return plan;
}

inline ::testing::AssertionResult SamePlan(const Plan& a, const Plan& b) {
  auto differ = [](const std::string& what) {
    return ::testing::AssertionFailure() << what << " differs";
  };
  if (a.CreditorCount != b.CreditorCount) return differ("CreditorCount");
  if (a.StartMonth != b.StartMonth) return differ("StartMonth");
  if (a.LiquidationPlan != b.LiquidationPlan) return differ("LiquidationPlan");
  if (a.PayoffStrategy != b.PayoffStrategy) return differ("PayoffStrategy");
  if (a.PledgeMoney != b.PledgeMoney) return differ("PledgeMoney");
  if (!(a.CurrentFileName == b.CurrentFileName.View())) return differ("CurrentFileName");
  for (int row = 1; row <= kMaxCreditors; ++row) {
    const Creditor& x = a.Creditors[row];
    const Creditor& y = b.Creditors[row];
    const std::string where = "row " + std::to_string(row) + " ";
    if (!(x.CreditorName == y.CreditorName.View())) return differ(where + "name");
    if (x.APR != y.APR) return differ(where + "APR");
    if (x.Balance != y.Balance) return differ(where + "Balance");
    if (x.MinimumPayment != y.MinimumPayment) return differ(where + "MinimumPayment");
    if (x.PaymentRatio != y.PaymentRatio) return differ(where + "PaymentRatio");
  }
  return ::testing::AssertionSuccess();
}

}  // namespace plan_fixtures
