/*
 * Tests how a plan numbers its debts' places in the paying order. Each test builds a plan from a
 * list of orders and checks the orders left after the call, read back in the plan's debt order. An
 * order of 0 means a debt has no place. A plan whose debts are all 0 stays that way until one debt
 * is given a place, and then the whole plan is numbered.
 */
#include "entry/debt_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Names the debts "Debt 1", "Debt 2" and so on in list order, so a test can tell which debt moved
// into a freed slot after a removal.
DebtPlan PlanWithOrders(const std::vector<int>& orders) {
  DebtPlan plan;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    Debt debt;
    debt.name = "Debt " + std::to_string(i + 1);
    debt.order = orders[i];
    plan.debts.push_back(debt);
  }
  return plan;
}

std::vector<int> Orders(const DebtPlan& plan) {
  std::vector<int> orders;
  for (const Debt& debt : plan.debts) orders.push_back(debt.order);
  return orders;
}

TEST(DebtOrder, ANewDebtComesLastOrWithoutAPlaceInAPlanWithoutAnOrder) {
  // An empty plan counts as keeping its own order, so its first debt gets place 1.
  EXPECT_TRUE(KeepsOwnOrder(DebtPlan{}));
  EXPECT_EQ(NewDebtOrder(DebtPlan{}), 1);
  // With places 1 to 3 taken, the new debt comes last, at 4.
  EXPECT_EQ(NewDebtOrder(PlanWithOrders({2, 1, 3})), 4);
  // When no debt has a place, the plan keeps no order and a new debt also gets 0.
  EXPECT_FALSE(KeepsOwnOrder(PlanWithOrders({0, 0})));
  EXPECT_EQ(NewDebtOrder(PlanWithOrders({0, 0})), 0);
}

TEST(DebtOrder, MovingADebtClosesUpBehindItAndMakesRoomInFront) {
  struct Case {
    const char* name;
    std::vector<int> orders;
    int index, order;
    std::vector<int> expected;
  };
  // Worked case "forward": the debt at index 0 goes from place 1 to 4, so the places 2 to 4 behind
  // it each move up one, giving {4,1,2,3,5}. In "a new debt from the end", index 2 has 0 and takes
  // place 1, so every placed debt shifts back one: {3,2,1}.
  const Case cases[] = {
      {"forward", {1, 2, 3, 4, 5}, 0, 4, {4, 1, 2, 3, 5}},
      {"back", {1, 2, 3, 4, 5}, 4, 2, {1, 3, 4, 5, 2}},
      {"to the same place", {3, 1, 2}, 0, 3, {3, 1, 2}},
      {"in a shuffled order", {3, 1, 4, 2}, 2, 1, {4, 2, 1, 3}},
      {"a new debt from the end", {2, 1, 0}, 2, 1, {3, 2, 1}},
      {"a new debt staying last", {2, 1, 0}, 2, 3, {2, 1, 3}},
      {"a plan without an order is numbered first", {0, 0, 0}, 2, 1, {2, 3, 1}},
      {"a plan without an order stays so with place 0", {0, 0, 0}, 1, 0, {0, 0, 0}},
      {"the only debt", {0}, 0, 1, {1}},
  };
  for (const Case& c : cases) {
    DebtPlan plan = PlanWithOrders(c.orders);
    MoveInOrder(plan, c.index, c.order);
    EXPECT_EQ(Orders(plan), c.expected) << c.name;
  }
}

// From every place to every other, in plans of every size up to 12 numbered forward and
// backward, the order stays whole.
TEST(DebtOrder, EveryMoveKeepsEachPlaceOnce) {
  for (int count = 1; count <= 12; ++count) {
    for (const bool backward : {false, true}) {
      std::vector<int> orders;
      for (int i = 0; i < count; ++i) orders.push_back(backward ? count - i : i + 1);
      for (int index = 0; index < count; ++index) {
        for (int order = 1; order <= count; ++order) {
          DebtPlan plan = PlanWithOrders(orders);
          MoveInOrder(plan, index, order);
          std::vector<int> moved = Orders(plan);
          // The moved debt must hold the asked place; this is checked before sorting reorders the
          // vector.
          EXPECT_EQ(moved[index], order);
          std::sort(moved.begin(), moved.end());
          for (int i = 0; i < count; ++i) {
            // ASSERT ends the test at the first broken plan, so one fault reports once rather than
            // for every later move.
            ASSERT_EQ(moved[i], i + 1) << count << " debts, " << index << " to " << order;
          }
        }
      }
    }
  }
}

TEST(DebtOrder, RemovingADebtMovesTheOnesBehindItUp) {
  DebtPlan plan = PlanWithOrders({3, 1, 4, 2});
  // Removing place 3 moves place 4 up to 3 and leaves places 1 and 2 alone: {3,1,4,2} becomes
  // {1,3,2}.
  RemoveDebt(plan, 0);
  EXPECT_EQ(Orders(plan), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(plan.debts[0].name, "Debt 2");
  // An unordered plan stays all zeros after a removal; the later debt slides into the freed index.
  DebtPlan unordered = PlanWithOrders({0, 0, 0});
  RemoveDebt(unordered, 1);
  EXPECT_EQ(Orders(unordered), (std::vector<int>{0, 0}));
  EXPECT_EQ(unordered.debts[1].name, "Debt 3");
}

}  // namespace
