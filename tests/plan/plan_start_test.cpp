#include "plan/plan_start.h"

#include <gtest/gtest.h>

namespace {

// Month indexes count from January of first_year: 1 is January, 13 the next January.
DebtPlan PlanFrom2027() {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 2;
  plan.months = 60;
  Debt card;
  card.promo_until = 12;  // December 2027
  Debt loan;              // no promotion
  plan.debts = {card, loan};
  plan.extras = {{4, 2500}, {27, 100}};  // April 2027, March 2029
  return plan;
}

TEST(MoveStartTest, PromotionsAndPaymentsKeepTheirCalendarMonths) {
  const struct {
    int year, month;
    int promo_until, first_extra, second_extra;
  } cases[] = {
      {2027, 2, 12, 4, 27},    // no move
      {2027, 1, 12, 4, 27},    // an earlier month of the same year: indexes stay
      {2026, 11, 24, 16, 39},  // a year earlier: each index a year later
      {2028, 3, 0, -8, 15},    // a year later: the promotion before it counts from 0
      {2030, 1, -24, -32, -9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    DebtPlan plan = PlanFrom2027();
    MoveStart(plan, c.year, c.month);
    EXPECT_EQ(plan.first_year, c.year);
    EXPECT_EQ(plan.start_month, c.month);
    EXPECT_EQ(plan.months, 60) << "the plan keeps its length";
    EXPECT_EQ(plan.debts[0].promo_until, c.promo_until);
    EXPECT_EQ(plan.debts[1].promo_until, 0) << "a debt without a promotion gets none";
    EXPECT_EQ(plan.extras[0].month, c.first_extra);
    EXPECT_EQ(plan.extras[1].month, c.second_extra);
  }
}

TEST(MoveStartTest, MovingBackRestoresEveryIndex) {
  DebtPlan plan = PlanFrom2027();
  MoveStart(plan, 2024, 7);
  MoveStart(plan, 2027, 2);
  EXPECT_TRUE(SameDebtPlan(plan, PlanFrom2027()));
}

}  // namespace
