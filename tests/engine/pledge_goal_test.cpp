// The goal search relies on more pledge money never leaving a debt owing longer.
#include "engine/pledge_goal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "engine/engine_plans.h"

namespace {

Plan RandomPlan(std::mt19937& random) {
  std::uniform_int_distribution<int> count(1, 8), apr(0, 3000), balance(100, 2000000),
      share(5, 80), pick(0, 3);
  Plan plan;
  plan.CreditorCount = static_cast<uint8_t>(count(random));
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    Creditor& creditor = plan.Creditors[row];
    creditor.CreditorName = "Row " + std::to_string(row);
    creditor.APR = apr(random) / 100.0;
    creditor.Balance = balance(random) / 100.0;
    // From less than the interest to many times it.
    creditor.MinimumPayment = RoundToCents(creditor.Balance * share(random) / 1000.0);
  }
  const uint8_t strategies[] = {kQuickElimination, kHighestRate, kHighestFinanceCharge,
                                kLowestBalance};
  plan.PayoffStrategy = strategies[pick(random)];
  plan.LiquidationPlan = static_cast<uint8_t>(1 + pick(random) % 2);
  plan.StartMonth = static_cast<uint8_t>(1 + pick(random) * 3);
  return plan;
}

// Pledges drawn below and above the one the search found: none below finishes, all above do.
TEST(PledgeGoalTest, NoSmallerPledgeFinishesAndEveryLargerOneDoes) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> months(1, 72);
  std::uniform_real_distribution<double> share(0, 1);
  PayoffRun run;
  int found = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    const DebtPlan plan = GeneralPlanOf(RandomPlan(random));
    const int within = months(random);
    const PledgeGoal goal = SmallestPledgeFinishingWithin(plan, within, run);
    if (!goal.reachable) continue;
    ++found;
    for (int sample = 0; sample < 6; ++sample) {
      DebtPlan trial_plan = plan;
      // Half of them within a dollar of the goal, where a reversal would hide.
      const double span = sample % 2 == 0 ? 1.0 : 2000.0;
      const double below = goal.pledge - span * share(random);
      const double above = goal.pledge + span * share(random);
      trial_plan.pledge = RoundToCents(below);
      if (trial_plan.pledge >= 0 && trial_plan.pledge < goal.pledge) {
        EXPECT_FALSE(FinishesWithin(trial_plan, within, run))
            << "trial " << trial << ": " << trial_plan.pledge << " < " << goal.pledge;
      }
      trial_plan.pledge = std::min(RoundToCents(above), kMaxAmount);
      EXPECT_TRUE(FinishesWithin(trial_plan, within, run))
          << "trial " << trial << ": " << trial_plan.pledge << " > " << goal.pledge;
    }
  }
  EXPECT_GT(found, 500);  // the plans must put the search to work
}

}  // namespace
