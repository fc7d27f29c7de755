/*
 * Checks ComputeMinimumOnlySeries, which turns a plan paid only by its minimums into one owed and
 * one paid amount per month, plus a payoff month count per creditor row in months. Each test
 * builds rows with MakePlan, converts them with GeneralPlanOf and computes the series. The tests
 * trace one creditor on the payment floor and two creditors summed month by month. They also check
 * that the series agrees with ComputeNormalProfile across several plans, and that a debt that
 * never shrinks stops at kNormalMonthLimit.
 */
#include "engine/minimum_only_series.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/engine_plans.h"
#include "engine/normal_profile.h"

namespace {

// Turns each amount into its cents text so whole series compare as strings, avoiding exact
// floating-point equality and giving a readable diff on failure.
std::vector<std::string> InCents(const std::vector<Money>& values) {
  std::vector<std::string> texts;
  for (Money value : values) texts.push_back(Cents(value));
  return texts;
}

TEST(MinimumOnlySeriesTest, MonthByMonthOwedAndPaidOfOneCreditorOnTheFloor) {
  // 10 % of 100 is below the $15.00 floor, so 15 a month, and the seventh month pays the last 10.
  const MinimumOnlySeries series =
      ComputeMinimumOnlySeries(GeneralPlanOf(MakePlan({{"A", 0, 100, 10}})));
  // Owed falls by 15 each month from 100, down to 10 after six months; the seventh payment is only
  // the 10 left, so owed ends at exactly zero instead of going negative.
  EXPECT_EQ(InCents(series.owed), (std::vector<std::string>{"85.00", "70.00", "55.00", "40.00",
                                                             "25.00", "10.00", "0.00"}));
  EXPECT_EQ(InCents(series.paid), (std::vector<std::string>{"15.00", "15.00", "15.00", "15.00",
                                                             "15.00", "15.00", "10.00"}));
  // months[0] is the first row's payoff month count, equal here to the seven entries of the
  // series.
  EXPECT_EQ(series.months[0], 7);
}

TEST(MinimumOnlySeriesTest, CreditorsAddUpMonthByMonthAndAPaidOffDebtOwesNothing) {
  // Month 1: 1000 pays 10 % (100) with 1 % interest (10); 100 pays the floor with 2 % (2).
  const MinimumOnlySeries series =
      ComputeMinimumOnlySeries(
          GeneralPlanOf(MakePlan({{"A", 12, 1000, 100}, {"B", 24, 100, 10}})));
  // Worked: A owes 1000 + 10 interest - 100 = 910, and B owes 100 + 2 interest - 15 floor = 87.
  EXPECT_EQ(Cents(series.owed[0]), "997.00");  // 910 + 87
  // Paid is A's 100 plus B's 15.
  EXPECT_EQ(Cents(series.paid[0]), "115.00");
  // B pays the 15 floor on a 100 balance, so it clears well before A and its month count is
  // smaller.
  EXPECT_GT(series.months[0], series.months[1]);
  // After B is paid off only A is left owing.
  const std::size_t after_b = static_cast<std::size_t>(series.months[1]);
  const MinimumOnlySeries a_alone =
      ComputeMinimumOnlySeries(GeneralPlanOf(MakePlan({{"A", 12, 1000, 100}})));
  // From that month on, the combined owed must equal A's alone, which shows that a paid-off row
  // adds nothing, neither a leftover nor a negative balance.
  EXPECT_EQ(series.owed[after_b], a_alone.owed[after_b]);
}

TEST(MinimumOnlySeriesTest, AgreesWithTheNormalProfileOnMonthsAndMoneyPaid) {
  // The plans range from one zero-rate row to four rows with fractional rates, and include a
  // one-cent debt beside a near-maximum one.
  const Plan plans[] = {
      MakePlan({{"A", 0, 1000, 100}}),
      MakePlan({{"A", 12, 1000, 100}, {"B", 24, 500, 50}}),
      MakePlan({{"Card", 18.9, 4200, 120}, {"Car", 6.5, 9000, 250}, {"Store", 24.99, 600, 25},
                {"Doctor", 0, 300, 20}}),
      MakePlan({{"Tiny", 99.99, 0.01, 0.01}, {"Huge", 9.5, 99999.99, 2000}}),
  };
  for (const Plan& plan : plans) {
    // RowOrder names the rows, so a failure shows which plan it came from.
    SCOPED_TRACE(RowOrder(plan));
    ProfileTotals totals;
    SilentProgress silent;
    ComputeNormalProfile(plan, totals, silent);
    const MinimumOnlySeries series = ComputeMinimumOnlySeries(GeneralPlanOf(plan));
    // Owed has one entry per month, so its length must match NormalMonths, which is held as Money.
    EXPECT_EQ(static_cast<Money>(series.owed.size()), totals.NormalMonths);
    EXPECT_EQ(series.owed.back(), 0);
    // The sums are compared as cent text, so rounding noise from adding many doubles does not fail
    // the test.
    EXPECT_EQ(Cents(std::accumulate(series.paid.begin(), series.paid.end(), Money{0})),
              Cents(totals.NormalPaid));
  }
}

// At 18 % a year, interest on 10000 is 150 a month, equal to the minimum, so the balance never
// drops.
TEST(MinimumOnlySeriesTest, ADebtNeverPaidOffStopsAtTheMonthLimitStillOwing) {
  const MinimumOnlySeries series =
      ComputeMinimumOnlySeries(GeneralPlanOf(MakePlan({{"A", 18, 10000, 150}})));
  // ASSERT stops the test here, so back() below is never called on an empty series.
  ASSERT_EQ(series.owed.size(), static_cast<std::size_t>(kNormalMonthLimit));
  EXPECT_EQ(Cents(series.owed.back()), "10000.00");
  EXPECT_EQ(series.months[0], kNormalMonthLimit);
}

}  // namespace
