// `planner compare`: the three strategies and minimum payments only, side by side.
#include <gtest/gtest.h>

#include "cli/command_fixture.h"
#include "cli/strategy_comparison.h"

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
            "   Strategy                         Months  Interest paid     Total paid        "
            "Savings  Payoff order\n"
            "*  Highest Annual Percentage Rate      32       4,681.00      31,681.00      "
            "86,416.43  Dentist & Co > Visa, Gold > Store <1> > Car\n"
            "   Highest Monthly Finance Charge      34       5,692.60      32,692.60      "
            "85,404.83  Dentist & Co > Store <1> > Car > Visa, Gold\n"
            "   Quick Elimination                   33       4,848.53      31,848.53      "
            "86,248.89  Dentist & Co > Visa, Gold > Store <1> > Car\n"
            "   Minimum payments only            > 999   Undetermined   Undetermined   "
            "Undetermined  Dentist & Co > Car > Store <1> > (1 still owing)\n"
            "\n"
            "* the least money paid\n");
}

TEST_F(CompareCommandTest, AsCsvUndeterminedFiguresAreEmptyAndNamesQuotedWhereNeeded) {
  WritePlan("four.tql", FourDebts());
  EXPECT_EQ(Run({"compare", "--csv", "four.tql"}).out,
            "strategy,months,interest paid,total paid,savings,payoff order,best\r\n"
            "Highest Annual Percentage Rate,32,4681.00,31681.00,86416.43,"
            "\"Dentist & Co > Visa, Gold > Store <1> > Car\",yes\r\n"
            "Highest Monthly Finance Charge,34,5692.60,32692.60,85404.83,"
            "\"Dentist & Co > Store <1> > Car > Visa, Gold\",\r\n"
            "Quick Elimination,33,4848.53,31848.53,86248.89,"
            "\"Dentist & Co > Visa, Gold > Store <1> > Car\",\r\n"
            "Minimum payments only,,,,,Dentist & Co > Car > Store <1> > (1 still owing),\r\n");
}

TEST_F(CompareCommandTest, EqualBestRowsAreAllMarkedAndUndeterminedRowsNever) {
  struct Case {
    const char* what;
    Plan plan;
    std::vector<bool> best;
  };
  const Case cases[] = {
      // The worked example: highest rate and quick elimination both pay B first.
      {"two strategies tie", WorkedExample(), {true, false, true, false}},
      {"one creditor: every strategy is the same", MakePlan({{"A", 12, 1000, 100}}, {1, 1, 1, 50}),
       {true, true, true, false}},
      {"nothing is paid off within 72 months", MakePlan({{"A", 18, 10000, 150}}),
       {false, false, false, false}},
      // A minimum payment below the floor: only the normal profile's $15.00 pays it off in
      // time, although the strategies' 72 months of payments add up to less.
      {"only minimum payments finish", MakePlan({{"A", 0, 2000, 10}}),
       {false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> best;
    for (const StrategyOutcome& outcome : CompareStrategies(c.plan)) best.push_back(outcome.best);
    EXPECT_EQ(best, c.best);
  }
}

TEST_F(CompareCommandTest, AStrategyThatCannotFinishShowsTheMonthsItWasFollowedFor) {
  Plan plan = MakePlan({{"A", 18, 10000, 150}});
  plan.StartMonth = 12;  // the schedules run from December of the first year to month 72
  WritePlan("never.tql", plan);
  const std::vector<std::string> lines = Run({"compare", "never.tql"}).OutLines();
  ASSERT_EQ(lines.size(), 7u);  // no best row, so no line explaining the mark
  EXPECT_EQ(lines[3],
            "   Highest Annual Percentage Rate    > 61   Undetermined   Undetermined   "
            "Undetermined  (1 still owing)");
}

}  // namespace
}  // namespace command_test
