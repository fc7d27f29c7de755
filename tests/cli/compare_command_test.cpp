// `thornquillet compare`: the four strategies and minimum payments only, side by side.
#include <gtest/gtest.h>

#include "answers/strategy_comparison.h"
#include "cli/command_fixture.h"

namespace command_test {
namespace {

class CompareCommandTest : public CommandTest {};

TEST_F(CompareCommandTest, TheThreeStrategiesDifferInMonthsInterestAndPayoffOrder) {
  WritePlan("f\xC3\xBCnf.tql", FourDebts());
  const CommandRun run = Run({"compare", "f\xC3\xBCnf.tql"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "f\xC3\xBCnf.tql: 4 creditors owing $27,000.00, Plan 1 from January 2027, pledge money "
            "$140.00 a month\n"
            "\n"
            "   Strategy                        Months  Debt free  Interest paid     Total paid        "
            "Savings  Payoff order\n"
            "*  Highest Annual Percentage Rate      32  Aug 2029        4,681.00      31,681.00   "
            "Undetermined  Dentist & Co > Visa, Gold > Store <1> > Car\n"
            "   Highest Monthly Finance Charge      34  Oct 2029        5,692.60      32,692.60   "
            "Undetermined  Dentist & Co > Store <1> > Car > Visa, Gold\n"
            "   Quick Elimination                   33  Sep 2029        4,848.53      31,848.53   "
            "Undetermined  Dentist & Co > Visa, Gold > Store <1> > Car\n"
            "*  Lowest Balance First                32  Aug 2029        4,681.00      31,681.00   "
            "Undetermined  Dentist & Co > Visa, Gold > Store <1> > Car\n"
            "   Minimum payments only            > 999              Undetermined   Undetermined   "
            "Undetermined  Dentist & Co > Car > Store <1> > (1 still owing)\n"
            "\n"
            "Minimum payments only: $1,181.47 still owed after March 2110\n"
            "* the least money paid\n");
}

// Figures end under the end of their label, the month and the payoff order start under the
// start of theirs.
TEST_F(CompareCommandTest, EveryLabelOfTheHeadingStandsOverItsColumn) {
  WritePlan("four.tql", FourDebts());
  const std::vector<std::string> lines = Run({"compare", "four.tql"}).OutLines();
  ASSERT_GE(lines.size(), 4u);
  const std::string& heading = lines[2];
  const std::string& row = lines[3];
  for (const std::string label : {"Months", "Interest paid", "Total paid", "Savings"}) {
    const std::size_t end = heading.find(label) + label.size();
    EXPECT_TRUE(row[end - 1] != ' ' && row[end] == ' ') << label << "\n" << heading << "\n"
                                                        << row;
  }
  for (const std::string label : {"Debt free", "Payoff order"}) {
    const std::size_t start = heading.find(label);
    EXPECT_TRUE(row[start - 1] == ' ' && row[start] != ' ') << label << "\n" << heading << "\n"
                                                            << row;
  }
}

TEST_F(CompareCommandTest, AsCsvUndeterminedFiguresAreEmptyAndNamesQuotedWhereNeeded) {
  WritePlan("four.tql", FourDebts());
  EXPECT_EQ(Run({"compare", "--csv", "four.tql"}).out,
            "strategy,months,debt free,interest paid,total paid,savings,payoff order,best\r\n"
            "Highest Annual Percentage Rate,32,2029-08,4681.00,31681.00,,"
            "\"Dentist & Co > Visa, Gold > Store <1> > Car\",yes\r\n"
            "Highest Monthly Finance Charge,34,2029-10,5692.60,32692.60,,"
            "\"Dentist & Co > Store <1> > Car > Visa, Gold\",\r\n"
            "Quick Elimination,33,2029-09,4848.53,31848.53,,"
            "\"Dentist & Co > Visa, Gold > Store <1> > Car\",\r\n"
            "Lowest Balance First,32,2029-08,4681.00,31681.00,,"
            "\"Dentist & Co > Visa, Gold > Store <1> > Car\",yes\r\n"
            "Minimum payments only,,,,,,Dentist & Co > Car > Store <1> > (1 still owing),\r\n");
}

TEST_F(CompareCommandTest, EqualBestRowsAreAllMarkedAndUndeterminedRowsNever) {
  struct Case {
    const char* what;
    Plan plan;
    std::vector<bool> best;
  };
  const Case cases[] = {
      // The worked example: highest rate and quick elimination both pay B first.
      // Lowest balance first pays B (500) first too.
      {"three strategies tie", WorkedExample(), {true, false, true, true, false}},
      {"one creditor: every strategy is the same", MakePlan({{"A", 12, 1000, 100}}, {1, 1, 1, 50}),
       {true, true, true, true, false}},
      {"nothing is paid off within 72 months", MakePlan({{"A", 18, 10000, 150}}),
       {false, false, false, false, false}},
      // A minimum payment below the floor: only the normal profile's $15.00 pays it off, and
      // its money paid is never compared with strategies cut off at month 72.
      {"only minimum payments finish", MakePlan({{"A", 0, 2000, 10}}),
       {false, false, false, false, false}},
      // Every row pays exactly the debts: the fewer months win, and minimum payments that
      // shrink to the $15.00 floor take longer than the entered ones.
      {"all rates 0 %, no pledge", MakePlan({{"A", 0, 1000, 100}, {"B", 0, 600, 50}}),
       {true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> best;
    for (const StrategyOutcome& outcome : CompareStrategies(GeneralPlanOf(c.plan))) {
      best.push_back(outcome.best);
    }
    EXPECT_EQ(best, c.best);
  }
}

TEST_F(CompareCommandTest, AStrategyThatCannotFinishShowsTheMonthsItWasFollowedFor) {
  Plan plan = MakePlan({{"A", 18, 10000, 150}});
  plan.StartMonth = 12;  // the schedules run from December of the first year to month 72
  WritePlan("never.tql", plan);
  const std::vector<std::string> lines = Run({"compare", "never.tql"}).OutLines();
  ASSERT_EQ(lines.size(), 15u);  // a line for each row and one saying that no row is marked
  EXPECT_EQ(lines[3],
            "   Highest Annual Percentage Rate    > 61              Undetermined   Undetermined   "
            "Undetermined  (1 still owing)");
  // 10,000.00 at 1.5 % a month: 60 payments of 251.33 leave less than one more, and the 61st
  // month pays what is left with its interest (worked out apart from the engine).
  EXPECT_EQ(lines[9],
            "Highest Annual Percentage Rate: $10,000.00 still owed after December 2031; a pledge "
            "of $101.33 a month would finish by then");
  EXPECT_EQ(lines[13], "Minimum payments only: $10,000.00 still owed after February 2110");
  EXPECT_EQ(lines[14], "No strategy finishes within the plan's 61 months, so no row is marked");
}

// 2 % of the balance a month against 2.5 % interest: minimum payments never catch up, and what
// they would pay over the normal profile's months is no total at all. The savings against them
// are undetermined, in the savings column, while the strategies' own figures stand.
TEST_F(CompareCommandTest, SavingsAgainstMinimumsThatNeverCatchUpAreUndeterminedInTheirColumn) {
  WritePlan("grows.tql", MakePlan({{"A", 30, 2000, 40}}, {kHighestRate, 1, 1, 300}));
  const std::vector<std::string> lines = Run({"compare", "grows.tql"}).OutLines();
  ASSERT_GE(lines.size(), 8u);
  const std::size_t payoff_order = lines[2].find("Payoff order");
  for (std::size_t row = 3; row <= 6; ++row) {
    EXPECT_EQ(lines[row].substr(payoff_order - 30),
              "     2,191.25   Undetermined  A") << lines[row];
  }
  EXPECT_EQ(lines[7].substr(payoff_order), "(1 still owing)") << lines[7];
}

}  // namespace
}  // namespace command_test
