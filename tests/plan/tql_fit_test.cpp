/*
 * Tests TqlPlanOf, which copies a household DebtPlan into the fixed .TQL Plan record when it fits
 * and otherwise writes a reason for each thing that does not fit. FittingPlan sits at each limit
 * that still fits: the largest pledge, balance, payment and rate, a 12-character name and the
 * months that end in December of the sixth year. The tests pass the limits, go just over each of
 * them at once to get the whole list of reasons, and check that a strategy the record cannot hold
 * is refused on its own.
 */
#include "plan/tql_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plan that fits a .TQL: ending in December of its sixth year, every debt "shrinking".
DebtPlan FittingPlan() {
  // From March, months runs 10 through December of year one plus 5 × 12 for years two to six,
  // giving 70.
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 3;
  plan.months = 70;
  plan.liquidation_plan = 2;
  // The largest pledge that fits; the second test shows 100000 refused.
  plan.pledge = 99999.99;
  plan.strategy = PayoffOrder::kHighestFinanceCharge;
  // The name has 12 characters but 14 bytes in UTF-8, so the length limit counts characters. Each
  // entry gives name, balance, rate and payment.
  plan.debts = {{"Café ñ 12 ch", 99999.99, 99.99, 99999.99, MinimumRule::kShrinking},
                {"Car", 0.01, 0, 0.01, MinimumRule::kShrinking}};
  return plan;
}

TEST(TqlFitTest, APlanThatFitsFillsTheRowsInTheCodePage) {
  // The file name and the out-of-use row 5 show that conversion keeps the first and clears the
  // second.
  Plan plan;
  plan.CurrentFileName = "BUDGET";
  plan.Creditors[5].CreditorName = "OLD ROW";
  std::vector<std::string> reasons;
  ASSERT_TRUE(TqlPlanOf(FittingPlan(), plan, reasons));
  EXPECT_TRUE(reasons.empty());
  EXPECT_EQ(plan.CreditorCount, 2);
  EXPECT_EQ(plan.StartMonth, 3);
  EXPECT_EQ(plan.LiquidationPlan, 2);
  EXPECT_EQ(plan.PledgeMoney, 99999.99);
  EXPECT_EQ(plan.PayoffStrategy, kHighestFinanceCharge);
  EXPECT_EQ(plan.CurrentFileName.View(), "BUDGET");
  // The name is held in code page bytes, not UTF-8.
  EXPECT_EQ(plan.Creditors[1].CreditorName.View(), "Caf\x82 \xA4 12 ch");
  EXPECT_EQ(plan.Creditors[1].APR, 99.99);
  EXPECT_EQ(plan.Creditors[1].Balance, 99999.99);
  EXPECT_EQ(plan.Creditors[1].MinimumPayment, 99999.99);
  // Converted rows get a PaymentRatio of 1.
  EXPECT_EQ(plan.Creditors[1].PaymentRatio, 1);
  EXPECT_EQ(plan.Creditors[2].CreditorName.View(), "Car");
  EXPECT_TRUE(plan.Creditors[5].CreditorName.Empty());
}

TEST(TqlFitTest, APlanThatDoesNotFitGivesEveryReason) {
  DebtPlan plan = FittingPlan();
  plan.months = 600;
  plan.pledge = 100000;
  plan.strategy = PayoffOrder::kCustom;
  plan.debts[0] = {"Home loan of ours", 250000, 6.75, 100000, MinimumRule::kFixed, 0, 20, 1};
  plan.debts[1].name = "Card €";
  plan.debts[1].order = 2;
  // With the two debts already there, this makes 31, one over the limit of 30.
  for (int i = 0; i < 29; ++i) {
    plan.debts.push_back({"D" + std::to_string(i), 1, 1, 1, MinimumRule::kShrinking});
  }
  plan.extras = {{5, 100}, {6, 100}};
  Plan tql;
  // A value to compare after the call, to show the target is left untouched.
  tql.CreditorCount = 7;
  std::vector<std::string> reasons;
  EXPECT_FALSE(TqlPlanOf(plan, tql, reasons));
  EXPECT_EQ(tql.CreditorCount, 7) << "a plan that does not fit changes nothing";
  // Every reason, not just the first: the plan-wide ones first, then each debt's in debt order,
  // with amounts written with thousands separators.
  const std::vector<std::string> expected = {
      "31 debts: a .TQL plan holds at most 30",
      "pledge 100,000.00 is more than 99,999.99",
      "strategy \"custom\": a .TQL plan holds highest-apr, highest-charge or quick-elimination",
      "an order of the debts of its own (order)",
      "months = 600: a .TQL plan ends in December of its sixth year (months = 70)",
      "2 one-time payments ([[extra]])",
      "debt \"Home loan of ours\": the name is longer than 12 characters",
      "debt \"Home loan of ours\": balance 250,000.00 is more than 99,999.99",
      "debt \"Home loan of ours\": payment 100,000.00 is more than 99,999.99",
      "debt \"Home loan of ours\": minimum \"fixed\" (a .TQL plan's minimums are all \"shrinking\")",
      "debt \"Home loan of ours\": a promotional rate",
      "debt \"Card €\": the name has characters the code page lacks",
  };
  EXPECT_EQ(reasons, expected);
}

// Lowest balance is a strategy of the household plan that the .TQL record cannot hold, and it is
// the only reason this otherwise fitting plan gives.
TEST(TqlFitTest, LowestBalanceIsNoStrategyOfThePlanFile) {
  DebtPlan plan = FittingPlan();
  plan.strategy = PayoffOrder::kLowestBalance;
  Plan tql;
  std::vector<std::string> reasons;
  EXPECT_FALSE(TqlPlanOf(plan, tql, reasons));
  EXPECT_EQ(reasons, std::vector<std::string>{"strategy \"lowest-balance\": a .TQL plan holds "
                                              "highest-apr, highest-charge or quick-elimination"});
}

}  // namespace
