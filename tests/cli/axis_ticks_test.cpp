/*
 * Tests the axis helpers with fixed cases and wide sweeps. DollarStep picks a whole-dollar step
 * for four ticks, and TicksToReach counts the ticks needed to reach an amount. MonthStep spaces
 * month labels, and DollarLabel formats dollar amounts.
 */
#include "cli/axis_ticks.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisTicksTest, DollarStepsAreRoundWholeDollarsThatJustCoverTheHighestAmount) {
  struct Case {
    Money highest;
    Money step;
  };
  // Four ticks of each step cover the highest amount: 1600 takes a step of 400, since 4 × 400 =
  // 1600, while 1601 needs 500.
  const Case cases[] = {
      {0.01, 1},   {4, 1},        {4.01, 2},       {9, 3},           {35, 10},
      {90, 25},    {1500, 400},   {1600, 400},     {1601, 500},      {10000, 2500},
      {27000, 8000}, {99999.99, 25000}, {2999999.7, 800000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DollarStep(c.highest, 4), c.step) << c.highest;
  }
}

TEST(AxisTicksTest, EveryDollarStepCoversWithoutWastingMoreThanHalfTheAxis) {
  // Multiplying by 1.07 sweeps from half a dollar past four million in small relative steps.
  for (Money highest = 0.5; highest < 4e6; highest *= 1.07) {
    const Money step = DollarStep(highest, 4);
    EXPECT_GE(step * 4, highest) << highest;
    EXPECT_EQ(step, static_cast<double>(static_cast<long long>(step))) << highest;
    // Below 4 the step is still at least one whole dollar, so the half-axis bound cannot hold: 0.5
    // gets step 1, and 4 is not less than 1.
    if (highest >= 4) {
      EXPECT_LT(step * 4, 2 * highest) << highest;
    }
  }
}

// The dollar axis ends at the first tick at or above the most owed: never a whole step above it.
TEST(AxisTicksTest, TheDollarAxisEndsAtTheFirstTickThatReachesTheMostOwed) {
  struct Case {
    Money highest;
    int ticks;
  };
  // An amount a tick reaches exactly stops there: 60000 takes three ticks, while a cent more needs
  // a fourth.
  const Case cases[] = {{55200, 3}, {60000, 3}, {60000.01, 4}, {1500, 4}, {1, 1}, {0.5, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(TicksToReach(c.highest, DollarStep(c.highest, 4)), c.ticks) << c.highest;
  }
  for (Money highest = 1; highest < 5e6; highest *= 1.07) {
    const Money step = DollarStep(highest, 4);
    const int ticks = TicksToReach(highest, step);
    EXPECT_GE(ticks * step, highest) << highest;
    EXPECT_LT((ticks - 1) * step, highest) << highest;
    EXPECT_LE(ticks, 4) << highest;
  }
}

TEST(AxisTicksTest, MonthStepsKeepLabelsApart) {
  struct Case {
    int months, columns, gap;
    int step;
  };
  const Case cases[] = {
      {7, 73, 10, 1},   {31, 73, 10, 6},   {72, 70, 10, 12},
      {360, 71, 10, 60}, {360, 690, 70, 48}, {2, 73, 10, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonthStep(c.months, c.columns, c.gap), c.step) << c.months << " " << c.columns;
  }
  for (int months = 1; months <= 3000; ++months) {
    const int step = MonthStep(months, 70, 10);
    // Seventy columns must hold each label with its gap of ten, so step × 70 ≥ 10 × months; for
    // example, 360 months need a step of at least 52.
    EXPECT_GE(step * 70, 10 * months) << months;
  }
}

TEST(AxisTicksTest, DollarLabelsHaveThousandsCommasAndNoCents) {
  EXPECT_EQ(DollarLabel(0), "$0");
  EXPECT_EQ(DollarLabel(2500), "$2,500");
  EXPECT_EQ(DollarLabel(1000000), "$1,000,000");
}

}  // namespace
