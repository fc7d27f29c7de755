// Whether the plan changed since its checkpoint: what the user entered counts, the row order the
// results screen leaves and what the engine works out do not.
#include "plan/plan_checkpoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Fills rows 1 and 2 and sets CreditorCount to 2, so the checkpoint compares only those two rows.
Plan TwoCreditors() {
  Plan plan;
  plan.Creditors[1].CreditorName = "VISA";
  plan.Creditors[1].APR = 19.8;
  plan.Creditors[1].Balance = 2500;
  plan.Creditors[1].MinimumPayment = 50;
  plan.Creditors[2].CreditorName = "CAR";
  plan.Creditors[2].APR = 6.9;
  plan.Creditors[2].Balance = 9000;
  plan.Creditors[2].MinimumPayment = 250;
  plan.CreditorCount = 2;
  plan.StartMonth = 4;
  plan.PledgeMoney = 100;
  return plan;
}

// Each lambda changes a fresh copy of the plan; the copy must differ from a checkpoint taken of an
// unchanged copy.
TEST(PlanCheckpointTest, WhatCountsAsAChange) {
  const std::pair<const char*, std::function<void(Plan&)>> kChanges[] = {
      {"start month", [](Plan& p) { p.StartMonth = 5; }},
      {"liquidation plan", [](Plan& p) { p.LiquidationPlan = 2; }},
      {"pledge money", [](Plan& p) { p.PledgeMoney = 100.01; }},
      {"strategy", [](Plan& p) { p.PayoffStrategy = kQuickElimination; }},
      {"a name", [](Plan& p) { p.Creditors[2].CreditorName = "TRUCK"; }},
      {"a rate", [](Plan& p) { p.Creditors[1].APR = 19.9; }},
      {"a balance", [](Plan& p) { p.Creditors[2].Balance = 8999.99; }},
      {"a payment", [](Plan& p) { p.Creditors[1].MinimumPayment = 51; }},
      {"a creditor deleted", [](Plan& p) { p.CreditorCount = 1; }},
      {"a creditor added", [](Plan& p) {
         // The added row is a duplicate of row 1, so only the new count of 3 tells it apart.
         p.Creditors[3] = p.Creditors[1];
         p.CreditorCount = 3;
       }},
  };
  // A new checkpoint for each case, so one case's change cannot carry into the next.
  for (const auto& [what, change] : kChanges) {
    PlanCheckpoint checkpoint;
    checkpoint.Take(TwoCreditors());
    Plan plan = TwoCreditors();
    change(plan);
    EXPECT_TRUE(checkpoint.ChangedIn(plan)) << what;
  }
}

// The row swap shows that the rows are not compared by position. PaymentRatio is worked out by the
// engine, and the file name and row 5 lie outside what the user entered for rows 1 and 2.
TEST(PlanCheckpointTest, WhatDoesNotCount) {
  const std::pair<const char*, std::function<void(Plan&)>> kSame[] = {
      {"nothing", [](Plan&) {}},
      {"rows in priority order", [](Plan& p) { std::swap(p.Creditors[1], p.Creditors[2]); }},
      {"payment ratios worked out", [](Plan& p) { p.Creditors[1].PaymentRatio = 0.02; }},
      {"the file name", [](Plan& p) { p.CurrentFileName = "BUDGET"; }},
      {"a row beyond the ones in use", [](Plan& p) { p.Creditors[5].Balance = 7; }},
  };
  for (const auto& [what, change] : kSame) {
    PlanCheckpoint checkpoint;
    checkpoint.Take(TwoCreditors());
    Plan plan = TwoCreditors();
    change(plan);
    EXPECT_FALSE(checkpoint.ChangedIn(plan)) << what;
  }
}

// A plan held by the planner: a change of kind counts, and each kind compares its own plan.
TEST(PlanCheckpointTest, HeldPlansOfEitherKind) {
  // The kind is left at its default; only household below sets one.
  HeldPlan tql;
  tql.tql = TwoCreditors();
  PlanCheckpoint checkpoint;
  checkpoint.Take(tql);
  EXPECT_FALSE(checkpoint.ChangedIn(tql));
  HeldPlan changed_tql = tql;
  changed_tql.tql.PledgeMoney = 150;
  EXPECT_TRUE(checkpoint.ChangedIn(changed_tql)) << "a .TQL plan compares its record";

  HeldPlan household;
  household.kind = PlanKind::kHousehold;
  // The checkpoint still holds the .TQL plan, so a household plan counts as changed for its kind
  // alone, even with no debts filled in.
  EXPECT_TRUE(checkpoint.ChangedIn(household)) << "the kind changed";
  // December 2026, after the plan's April start, so this household plan begins in 2027 as in the
  // next test.
  household.household = HouseholdPlanOf(tql.tql, 2026, 12);
  // Taking a new checkpoint replaces the .TQL one; from here on, household is the plan that counts
  // as unchanged.
  checkpoint.Take(household);
  EXPECT_FALSE(checkpoint.ChangedIn(household));
  HeldPlan changed_household = household;
  changed_household.household.plan.debts[1].promo_until = 8;
  EXPECT_TRUE(checkpoint.ChangedIn(changed_household)) << "a household plan compares its plan";
  changed_household = household;
  // The file text changes while the plan stays the same, and only the plan is compared.
  changed_household.household.file_text = "# edited elsewhere";
  EXPECT_FALSE(checkpoint.ChangedIn(changed_household)) << "its file's text is no change";
}

// A `.TQL` plan as a household plan: the same debts with names trimmed, its year the coming one,
// and the pledge a household plan may hold.
TEST(PlanCheckpointTest, ATqlPlanAsAHouseholdPlan) {
  Plan plan = TwoCreditors();
  // The trailing blanks must be trimmed from the household debt's name.
  plan.Creditors[1].CreditorName = "VISA        ";
  const DebtPlan household = HouseholdPlanOf(plan, 2026, 5).plan;
  EXPECT_EQ(household.debts[0].name, "VISA");
  // The plan's start month is 4, so on 2026-05 it has passed and the year is 2027; on 2026-03
  // (checked below) it stays 2026.
  EXPECT_EQ(household.first_year, 2027) << "April has passed in May: next year's";
  // The converted plan has no pledge limit of its own and takes the largest a household plan may
  // hold.
  EXPECT_EQ(household.largest_pledge, kMaxPlanPledge);
  EXPECT_EQ(household.debts[0].minimum, MinimumRule::kShrinking);
  EXPECT_EQ(HouseholdPlanOf(plan, 2026, 3).plan.first_year, 2026);
}

}  // namespace
