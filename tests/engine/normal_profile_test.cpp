/*
 * Exercises ComputeNormalProfile, which fills TotalDebts and the Normal fields of a ProfileTotals
 * from a plan and reports to an EngineProgress after each creditor. The tests check totals to the
 * cent, that the month count is the longest single payoff, and that progress snapshots accumulate
 * in table order. They also check that an empty plan zeroes the fields and that a zero-balance row
 * leaves the figures intact.
 */
#include "engine/normal_profile.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_plans.h"

namespace {

// Keeps a copy of every snapshot passed to NormalCreditorDone, so a test can inspect the running
// totals after each creditor.
class TotalsRecorder final : public EngineProgress {
 public:
  void NormalCreditorDone(const ProfileTotals& totals) override { seen.push_back(totals); }
  std::vector<ProfileTotals> seen;
};

TEST(NormalProfileTest, TotalsToTheCent) {
  // Marks a case whose month count is not checked.
  constexpr Money kMonthsNotGiven = -1;
  struct Case {
    const char* name;
    Plan plan;
    const char* total_debts;
    const char* paid;
    const char* interest;
    Money months;
  };
  // In the third case, 3000 months of 150 interest give 450000, and paid is the debt plus that
  // interest, 460000. In the last case, a 15 floor on a 20 balance pays 15 and then only the 5
  // left, so paid stays 20.
  const Case cases[] = {
      {"10 % a month until the floor takes over", MakePlan({{"A", 0, 1000, 100}}), "1000.00",
       "1000.00", "0.00", 29},
      {"floor from the first month", MakePlan({{"A", 0, 100, 10}}), "100.00", "100.00", "0.00",
       7},
      {"minimum equal to the finance charge never pays off",
       MakePlan({{"A", 18, 10000, 150}}), "10000.00", "460000.00", "450000.00", 3000},
      {"the worked example's two creditors",
       MakePlan({{"A", 12, 1000, 100}, {"B", 24, 500, 50}}), "1500.00", "1709.80", "209.80",
       kMonthsNotGiven},
      {"the overpayment of the last month is taken back out", MakePlan({{"A", 0, 20, 2}}),
       "20.00", "20.00", "0.00", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileTotals totals;
    SilentProgress silent;
    ComputeNormalProfile(c.plan, totals, silent);
    EXPECT_EQ(Cents(totals.TotalDebts), c.total_debts);
    EXPECT_EQ(Cents(totals.NormalPaid), c.paid);
    EXPECT_EQ(Cents(totals.NormalInterest), c.interest);
    if (c.months != kMonthsNotGiven) {
      EXPECT_EQ(totals.NormalMonths, c.months);
    }
  }
}

TEST(NormalProfileTest, MonthsAreTheLongestSinglePayoffAndTotalsRunCreditorByCreditor) {
  const Plan plan = MakePlan({{"Short", 0, 100, 10}, {"Long", 0, 1000, 100}, {"Mid", 0, 200, 20}});
  TotalsRecorder recorder;
  ProfileTotals totals;
  // Seeded with a value that only a write could change.
  totals.AcceleratedPaid = 123;  // not the normal profile's to touch
  ComputeNormalProfile(plan, totals, recorder);
  ASSERT_EQ(recorder.seen.size(), 3u);
  const Money debts_so_far[] = {100, 1100, 1300};
  // The month count stays 29 after Mid's 20 months, because the longest payoff is kept rather than
  // summed; debts run 100, 100 + 1000 and 1100 + 200.
  const Money months_so_far[] = {7, 29, 29};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(recorder.seen[i].TotalDebts, debts_so_far[i]) << i;
    EXPECT_EQ(recorder.seen[i].NormalMonths, months_so_far[i]) << i;
  }
  EXPECT_EQ(totals.AcceleratedPaid, 123);
  // Computing the profile leaves the table's row order unchanged.
  EXPECT_EQ(RowOrder(plan), "Short,Long,Mid");
}

TEST(NormalProfileTest, AnEmptyTableZeroesTheTotals) {
  ProfileTotals totals;
  // Nonzero seeds, so the zeroing is visible.
  totals.TotalDebts = totals.NormalPaid = totals.NormalInterest = totals.NormalMonths = 5;
  TotalsRecorder recorder;
  ComputeNormalProfile(Plan{}, totals, recorder);
  EXPECT_EQ(totals.TotalDebts, 0);
  EXPECT_EQ(totals.NormalPaid, 0);
  EXPECT_EQ(totals.NormalInterest, 0);
  EXPECT_EQ(totals.NormalMonths, 0);
  EXPECT_TRUE(recorder.seen.empty());
}

TEST(NormalProfileTest, ARowWithoutABalanceDoesNotPoisonTheTotals) {
  // Only a damaged plan file can hold such a row; the figures must stay numbers.
  ProfileTotals totals;
  SilentProgress silent;
  // With the zero-balance row ignored, the result matches A alone: 100 paid over 7 months of the
  // 15 floor.
  ComputeNormalProfile(MakePlan({{"Empty", 18, 0, 50}, {"A", 0, 100, 10}}), totals, silent);
  EXPECT_EQ(Cents(totals.NormalPaid), "100.00");
  EXPECT_EQ(totals.NormalMonths, 7);
}

}  // namespace
