/*
 * Runs the accelerated payoff after the minimum-only profile on small plans built with MakePlan,
 * and checks what the run leaves behind. The run re-sorts the plan's rows in place by the payoff
 * strategy, so RowOrder reads the new order and every month figure is indexed by the sorted row.
 * Payments and balances are compared as cent strings through Cents, and totals through
 * Results.Totals. The returned verdict is true when a row still owes at the last month. Further
 * tests cover stale results, a start in month 12, the progress calls around the sort and
 * out-of-range plan values.
 */
#include "engine/accelerated_plan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine_plans.h"
#include "engine/normal_profile.h"

namespace {

// The results screen's order: the normal profile first, then the accelerated plan.
bool RunBoth(Plan& plan, Results& results) {
  // SilentProgress lets both steps run without reporting, and the flag returned is the accelerated
  // run's.
  SilentProgress silent;
  ComputeNormalProfile(plan, results.Totals, silent);
  return RunAcceleratedPlan(plan, results, silent);
}

// One expected cell: row is the plan row after sorting and month is the schedule column, with both
// figures written as Cents text.
struct MonthFigure {
  int row;
  int month;
  const char* payment;
  const char* balance;  // nullptr: not checked
};

void ExpectMonths(const Results& results, const std::vector<MonthFigure>& figures) {
  for (const MonthFigure& f : figures) {
    EXPECT_EQ(Cents(results.PaymentSchedule[f.row][f.month]), f.payment)
        << "payment of row " << f.row << " in month " << f.month;
    if (f.balance != nullptr) {
      EXPECT_EQ(Cents(results.BalanceSchedule[f.row][f.month]), f.balance)
          << "balance of row " << f.row << " at the end of month " << f.month;
    }
  }
}

// A is at 12 % with 1000 owed and 100 a month, and B is at 24 % with 500 owed and 50 a month, in
// CreditorFigures' order of name, APR, balance and minimum.
const std::initializer_list<CreditorFigures> kWorkedExample = {{"A", 12, 1000, 100},
                                                               {"B", 24, 500, 50}};

TEST(AcceleratedPlanTest, WorkedExamples) {
  struct Case {
    const char* name;
    PlanSettings settings;
    const char* order;
    std::vector<MonthFigure> months;
    const char* paid;
    const char* interest;  // nullptr: not checked
    const char* savings;   // nullptr: not checked
    // A negative count skips the check, as in the third case.
    Money accelerated_months;
  };
  // In Plan 1, B is row 1 and pays 50 plus the 100 pledge. Its month-3 balance of 71.54 plus 2 %
  // interest makes the 72.97 payoff, and the 77.03 left of 150 lifts A to 177.03 in month 4, then
  // to 100 + 50 + 100 = 250. The 1566.91 paid is the 1500 owed plus 66.91 interest. In the
  // finance-charge case both month-1 charges are 10.00, and B, the first row, takes the pledge. In
  // month 2, A's 9.10 beats B's 7.20, so A pays 200 and drops to 910 + 9.10 - 200 = 719.10.
  const Case cases[] = {
      {"Plan 1, highest rate: B's leftover and then its minimum roll on to A",
       {kHighestRate, 1, 1, 100},
       "B,A",
       {{1, 1, "150.00", nullptr}, {1, 2, "150.00", nullptr}, {1, 3, "150.00", "71.54"},
        {1, 4, "72.97", "0.00"},   {1, 5, "0.00", "0.00"},     {2, 1, "100.00", nullptr},
        {2, 2, "100.00", nullptr}, {2, 3, "100.00", nullptr},  {2, 4, "177.03", nullptr},
        {2, 5, "250.00", nullptr}, {2, 6, "250.00", nullptr},  {2, 7, "66.91", "0.00"},
        {2, 8, "0.00", "0.00"}},
       "1566.91",
       "66.91",
       "142.90",
       7},
      {"Plan 2: the first month pays the minimums only",
       {kHighestRate, 2, 1, 100},
       "B,A",
       {{1, 1, "50.00", nullptr}, {2, 1, "100.00", nullptr}, {1, 5, "29.68", "0.00"},
        {1, 6, "0.00", "0.00"}, {2, 7, "176.54", "0.00"}, {2, 8, "0.00", "0.00"}},
       "1576.54",
       nullptr,
       nullptr,
       7},
      {"highest finance charge: A's larger charge takes the extra in month 2, rows stay B, A",
       {kHighestFinanceCharge, 1, 1, 100},
       "B,A",
       {{1, 1, "150.00", "360.00"}, {2, 1, "100.00", "910.00"}, {2, 2, "200.00", "719.10"},
        {1, 2, "50.00", "317.20"}},
       nullptr,
       nullptr,
       nullptr,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh plan and results, so no figure carries over from the case before.
    Plan plan = MakePlan(kWorkedExample, c.settings);
    auto results = std::make_unique<Results>();
    // False, because every debt in the worked example is paid before the last month.
    EXPECT_FALSE(RunBoth(plan, *results));
    EXPECT_EQ(RowOrder(plan), c.order);
    ExpectMonths(*results, c.months);
    if (c.paid != nullptr) {
      EXPECT_EQ(Cents(results->Totals.AcceleratedPaid), c.paid);
    }
    if (c.interest != nullptr) {
      EXPECT_EQ(Cents(results->Totals.AcceleratedInterest), c.interest);
    }
    if (c.savings != nullptr) {
      EXPECT_EQ(Cents(results->Totals.TotalSavings), c.savings);
    }
    if (c.accelerated_months >= 0) {
      EXPECT_EQ(results->Totals.AcceleratedMonths, c.accelerated_months);
    }
  }
}

TEST(AcceleratedPlanTest, PriorityOrderOfEachStrategy) {
  // Ties on purpose: U and W are equal in every key, T shares their rate and ratio, Q and S
  // share rate and balance, and P, T, U and W share the ratio 0.1.
  const std::initializer_list<CreditorFigures> creditors = {
      {"P", 18, 500, 50},   {"Q", 18, 900, 50},    {"R", 12, 2000, 100}, {"S", 18, 900, 60},
      {"T", 24, 1000, 100}, {"U", 24, 2000, 200},  {"W", 24, 2000, 200}};
  const struct {
    uint8_t strategy;
    const char* order;
  } cases[] = {
      {kHighestRate, "U,W,T,Q,S,P,R"},
      {kHighestFinanceCharge, "U,W,T,Q,S,P,R"},
      {kQuickElimination, "U,W,T,P,S,Q,R"},
  };
  for (const auto& c : cases) {
    // A pledge of 0 is enough here, because only the order is checked.
    Plan plan = MakePlan(creditors, {c.strategy, 1, 1, 0});
    auto results = std::make_unique<Results>();
    RunBoth(plan, *results);
    EXPECT_EQ(RowOrder(plan), c.order) << "strategy " << int{c.strategy};
    // The run also stores each row's PaymentRatio, its minimum over its balance, whatever the
    // strategy. Rows are counted from 1.
    for (int row = 1; row <= plan.CreditorCount; ++row) {
      const Creditor& creditor = plan.Creditors[row];
      EXPECT_EQ(creditor.PaymentRatio, creditor.MinimumPayment / creditor.Balance) << row;
    }
    // A second run keeps the order: the order before the run is the last tie-break.
    RunBoth(plan, *results);
    EXPECT_EQ(RowOrder(plan), c.order) << "strategy " << int{c.strategy} << ", second run";
  }
}

TEST(AcceleratedPlanTest, PaymentRules) {
  struct Case {
    const char* name;
    Plan plan;
    std::vector<MonthFigure> months;
  };
  // In the first case X owes exactly 100 + 200 = 300, so it pays 300 with no interest, and from
  // month 2 Y takes 50 + 100 + 200 = 350. In the second case the 101 due exceeds X's 100, but 2 %
  // interest makes the payoff 102, so the leftover is -1 and Y pays only its 100. In the last case
  // X pays 101 and leaves 249. Y is due 50 + 249, pays 100.50 and leaves 198.50, so Z pays 10 +
  // 198.50 = 208.50.
  const Case cases[] = {
      {"a balance equal to the money due closes with no interest and frees its minimum",
       MakePlan({{"X", 24, 300, 100}, {"Y", 12, 1000, 50}}, {kHighestRate, 1, 1, 200}),
       {{1, 1, "300.00", "0.00"}, {2, 1, "50.00", "960.00"}, {2, 2, "350.00", "619.60"}}},
      {"interest tipping a payoff past the money due: paid in full, later rows get minimums",
       MakePlan({{"X", 24, 100, 50}, {"Y", 12, 1000, 100}}, {kHighestRate, 1, 1, 51}),
       {{1, 1, "102.00", "0.00"}, {2, 1, "100.00", "910.00"}, {2, 2, "201.00", "718.10"}}},
      {"Plan 2's first month: no pledge, but a payoff still passes its leftover on",
       MakePlan({{"X", 12, 30, 40}, {"Y", 0, 1000, 100}}, {kHighestRate, 2, 1, 500}),
       {{1, 1, "30.30", "0.00"}, {2, 1, "109.70", "890.30"}, {2, 2, "640.00", "250.30"}}},
      {"Plan 2 holds the pledge back in the start month, not in January",
       MakePlan({{"X", 0, 1000, 100}}, {kHighestRate, 2, 5, 100}),
       {{1, 5, "100.00", "900.00"}, {1, 6, "200.00", "700.00"}}},
      {"a later payoff's leftover replaces a short payoff's negative one, not added to it",
       // Month 2: X closes 0.02 short, Y (below its minimum) closes 18.59 over, Z gets it all.
       MakePlan({{"X", 24, 200, 50}, {"Y", 12, 100, 60}, {"Z", 0, 1000, 10}},
                {kHighestRate, 1, 1, 53}),
       {{1, 2, "103.02", "0.00"}, {2, 2, "41.41", "0.00"}, {3, 2, "28.59", "961.41"},
        {3, 3, "173.00", "788.41"}}},
      {"leftover runs down the rows in the same month",
       MakePlan({{"X", 12, 100, 50}, {"Y", 6, 100, 50}, {"Z", 0, 1000, 10}},
                {kHighestRate, 1, 1, 300}),
       {{1, 1, "101.00", "0.00"}, {2, 1, "100.50", "0.00"}, {3, 1, "208.50", "791.50"},
        {3, 2, "410.00", "381.50"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied because the run sorts the plan it is given, and the case array is const.
    Plan plan = c.plan;
    auto results = std::make_unique<Results>();
    RunBoth(plan, *results);
    ExpectMonths(*results, c.months);
  }
}

TEST(AcceleratedPlanTest, UndeterminedWhenAnyRowStillOwesAtMonth72) {
  struct Case {
    const char* name;
    Plan plan;
    bool verdict;
    bool first_row_owes_at_72;
  };
  const Case cases[] = {
      {"last row paid early by its own minimums while row 1 still owes",
       MakePlan({{"Big", 18, 10000, 150}, {"Small", 6, 100, 50}}), true, true},
      {"a first row whose minimum does not keep up with its interest",
       MakePlan({{"BIG", 20, 99999, 1700}, {"CARD", 15, 1000, 100}}), true, true},
      {"last row still owes at month 72",
       MakePlan({{"Small", 18, 100, 50}, {"Big", 6, 10000, 60}}), true, false},
      {"every debt paid before month 72", MakePlan(kWorkedExample, {kHighestRate, 1, 1, 100}),
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = c.plan;
    auto results = std::make_unique<Results>();
    EXPECT_EQ(RunBoth(plan, *results), c.verdict);
    // Row 1 is read after sorting. In the first case the verdict is true even though the last row
    // is already clear.
    EXPECT_EQ(results->BalanceSchedule[1][kLastMonth] > 0, c.first_row_owes_at_72);
    EXPECT_GT(results->Totals.AcceleratedPaid, 0) << "the totals are kept either way";
  }
}

TEST(AcceleratedPlanTest, EveryDebtPaidEarlyLeavesLaterMonthsAndYearsEmpty) {
  Plan plan = MakePlan(kWorkedExample, {kHighestRate, 1, 1, 100});
  auto results = std::make_unique<Results>();
  RunBoth(plan, *results);
  // Month 7 holds the last payment of the worked example, so from month 8 on both tables must read
  // 0.
  for (int row = 1; row <= 2; ++row) {
    for (int month = 8; month <= kLastMonth; ++month) {
      EXPECT_EQ(results->PaymentSchedule[row][month], 0) << row << "/" << month;
      EXPECT_EQ(results->BalanceSchedule[row][month], 0) << row << "/" << month;
    }
    EXPECT_TRUE(results->PaymentYearFlags[row][1]);
    for (int year = 2; year <= kPlanYears; ++year) {
      EXPECT_FALSE(results->PaymentYearFlags[row][year]) << row << "/" << year;
      EXPECT_FALSE(results->BalanceYearFlags[row][year]) << row << "/" << year;
    }
  }
  // A's balance is above 0 at the end of months 1 to 6 of year 1, B's at the end of 1 to 3.
  EXPECT_TRUE(results->BalanceYearFlags[1][1]);
  EXPECT_TRUE(results->BalanceYearFlags[2][1]);
}

TEST(AcceleratedPlanTest, StartMonthTwelveCoversSixtyOneMonths) {
  Plan plan = MakePlan({{"Never", 18, 10000, 150}}, {kHighestRate, 1, 12, 0});
  auto results = std::make_unique<Results>();
  // Stale figures from an earlier run must not survive in the months before the start.
  results->PaymentSchedule[1][5] = 99;
  results->BalanceSchedule[1][11] = 99;
  results->PaymentYearFlags[30][6] = true;
  EXPECT_TRUE(RunBoth(plan, *results));
  EXPECT_EQ(results->ScheduleStartMonth, 12);
  // Months 0 to 11 come before the start and must read 0 despite the 99s set above.
  for (int month = 0; month <= 11; ++month) {
    EXPECT_EQ(results->PaymentSchedule[1][month], 0) << month;
    EXPECT_EQ(results->BalanceSchedule[1][month], 0) << month;
  }
  EXPECT_EQ(Cents(results->PaymentSchedule[1][12]), "150.00");
  EXPECT_EQ(Cents(results->BalanceSchedule[1][kLastMonth]), "10000.00");
  // Months 12 through 72 inclusive make 61.
  EXPECT_EQ(results->Totals.AcceleratedMonths, 61);
  EXPECT_EQ(Cents(results->Totals.AcceleratedPaid), "9150.00");
  // 18 % of 10000 is 150 a month, exactly the minimum, so the balance never moves. 61 × 150 = 9150
  // is paid, and less the 10000 owed that gives -850.
  EXPECT_EQ(Cents(results->Totals.AcceleratedInterest), "-850.00");
  // Row 30 lies beyond this one-row plan, yet its flag is cleared as well.
  EXPECT_FALSE(results->PaymentYearFlags[30][6]);
}

TEST(AcceleratedPlanTest, ReportsSortingThenSimulationAroundTheSort) {
  class Recorder final : public EngineProgress {
   public:
    explicit Recorder(const Plan& plan) : plan_(plan) {}
    // Both callbacks read the plan itself, so the text records the row order at the moment each
    // one is called.
    void SortingStarts() override { events += "sorting(" + RowOrder(plan_) + ") "; }
    void SimulationStarts() override { events += "simulation(" + RowOrder(plan_) + ")"; }
    std::string events;

   private:
    const Plan& plan_;
  };
  Plan plan = MakePlan(kWorkedExample, {kHighestRate, 1, 1, 100});
  auto results = std::make_unique<Results>();
  Recorder recorder(plan);
  // Called without the normal profile, because only the two progress calls are under test.
  RunAcceleratedPlan(plan, *results, recorder);
  // A,B before the sort, then B,A once highest rate has put the 24 % debt first.
  EXPECT_EQ(recorder.events, "sorting(A,B) simulation(B,A)");
}

TEST(AcceleratedPlanTest, DamagedPlanValuesStayInsideTheTables) {
  // Only a damaged plan file can hold these; the run must neither crash nor write outside
  // the results area.
  Plan plan = MakePlan({{"A", 12, 1000, 100}}, {kHighestRate, 1, 0, 50});
  // With a zero balance the ratio of minimum over balance has no value, and the run is expected to
  // store 0 for it.
  plan.Creditors[1].Balance = 0;
  auto results = std::make_unique<Results>();
  EXPECT_FALSE(RunBoth(plan, *results));
  // A start month of 0 comes out as 1.
  EXPECT_EQ(results->ScheduleStartMonth, 1);
  EXPECT_EQ(plan.Creditors[1].PaymentRatio, 0);
}

}  // namespace
