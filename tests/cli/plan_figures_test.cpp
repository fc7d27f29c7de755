// Plans whose figures once misled: a baseline that never finishes, strategies that never finish,
// strategies that tie, debts paid in another order than their priority. Each is run through
// compare, payoff and the priority report, which must agree on what can be known.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_fixture.h"

namespace command_test {
namespace {

class PlanFiguresTest : public CommandTest {
 protected:
  // The savings column of compare's five rows, found under the end of its heading.
  static std::vector<std::string> SavingsColumn(const std::vector<std::string>& lines) {
    const std::size_t end = lines[2].find("Savings") + 7;
    std::vector<std::string> savings;
    for (std::size_t row = 3; row < 8; ++row) savings.push_back(lines[row].substr(end - 13, 13));
    return savings;
  }
  static std::vector<bool> Stars(const std::vector<std::string>& lines) {
    std::vector<bool> stars;
    for (std::size_t row = 3; row < 8; ++row) stars.push_back(lines[row][0] == '*');
    return stars;
  }
  // The first field of every data row of a CSV text.
  static std::vector<std::string> FirstFields(const CommandRun& run) {
    std::vector<std::string> fields;
    const std::vector<std::string> lines = run.OutLines();
    for (std::size_t row = 1; row < lines.size(); ++row) {
      fields.push_back(lines[row].substr(0, lines[row].find(',')));
    }
    return fields;
  }
  static std::vector<std::string> With(std::vector<std::string> arguments,
                                       const std::vector<std::string>& options) {
    arguments.insert(arguments.end() - 1, options.begin(), options.end());
    return arguments;
  }
};

TEST_F(PlanFiguresTest, CompareStarsPayoffOrderAndSavingsAgree) {
  const std::string kUnknown = " Undetermined";
  struct Case {
    const char* what;
    Plan plan;
    std::vector<std::string> options;
    std::vector<bool> stars;           // the four strategies, then minimum payments only
    std::vector<std::string> savings;  // compare's savings column, row by row
    std::vector<std::string> csv_savings;
    bool no_strategy_finishes;
    std::vector<std::string> payoff_priorities;  // payoff's rows, by their priority
    std::string report_savings;                  // the priority report's "Total savings realized"
  };
  const Case cases[] = {
      // 1,125.00 a month hardly covers the interest of 45,000.00 at 29.99 %: minimum payments
      // that shrink with the balance never finish, so nothing can be saved against them.
      {"undetermined baseline",
       MakePlan({{"Card", 29.99, 45000, 1125}}, {kHighestRate, 1, 1, 300}),
       {},
       {true, true, true, true, false},
       {kUnknown, kUnknown, kUnknown, kUnknown, kUnknown},
       {"", "", "", "", ""},
       false,
       {"1"},
       kUnknown},
      // A home loan on its fixed payment finishes in 221 months; no strategy within 72. The
      // minimum payments' money paid is never compared with strategies cut off at month 72.
      {"all strategies unfinished",
       MakePlan({{"Home", 6.5, 90000, 700}}, {kHighestRate, 1, 1, 100}),
       {"--baseline", "fixed"},
       {false, false, false, false, false},
       {kUnknown, kUnknown, kUnknown, kUnknown, "         0.00"},
       {"", "", "", "", "0.00"},
       true,
       {"1"},
       kUnknown},
      // Highest rate, quick elimination and lowest balance first all pay B first: a tie on the
      // least money paid, every tied row starred.
      {"ties on money paid",
       WorkedExample(),
       {},
       {true, false, true, true, false},
       {"       142.90", "       137.30", "       142.90", "       142.90", "         0.00"},
       {"142.90", "137.30", "142.90", "142.90", "0.00"},
       false,
       {"1", "2"},
       "       142.90"},
      // By rate A (24 %) comes first and C (18 %) second, but B's own payments clear it in
      // February and C is never paid off: payoff lists B, A, then C.
      {"paid in another order than the priority",
       MakePlan({{"A", 24, 2000, 100}, {"B", 0, 300, 150}, {"C", 18, 99999, 1500}}),
       {},
       {false, false, false, false, false},
       {kUnknown, kUnknown, kUnknown, kUnknown, kUnknown},
       {"", "", "", "", ""},
       true,
       {"3", "1", "2"},
       kUnknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePlan("plan.tql", c.plan);
    const std::vector<std::string> compare =
        Run(With({"compare", "plan.tql"}, c.options)).OutLines();
    ASSERT_GE(compare.size(), 8u);
    EXPECT_EQ(Stars(compare), c.stars);
    EXPECT_EQ(SavingsColumn(compare), c.savings);
    const bool said = std::find(compare.begin(), compare.end(),
                                "No strategy finishes within the plan's 72 months, so no row is "
                                "marked") != compare.end();
    EXPECT_EQ(said, c.no_strategy_finishes);
    const bool star_explained =
        std::find(compare.begin(), compare.end(), "* the least money paid") != compare.end();
    EXPECT_EQ(star_explained, !c.no_strategy_finishes);

    const CommandRun csv = Run(With({"compare", "--csv", "plan.tql"}, c.options));
    std::vector<std::string> csv_savings;
    for (const std::string& line : csv.OutLines()) {
      std::vector<std::string> fields(1);
      bool quoted = false;
      for (char ch : line) {
        if (ch == '"') quoted = !quoted;
        if (ch == ',' && !quoted) {
          fields.emplace_back();
        } else {
          fields.back() += ch;
        }
      }
      csv_savings.push_back(fields[5]);
    }
    csv_savings.erase(csv_savings.begin());  // the heading
    EXPECT_EQ(csv_savings, c.csv_savings);

    EXPECT_EQ(FirstFields(Run(With({"payoff", "--csv", "plan.tql"}, c.options))),
              c.payoff_priorities);
    const std::vector<std::string> table = Run(With({"payoff", "plan.tql"}, c.options)).OutLines();
    ASSERT_EQ(table.size(), 3 + c.payoff_priorities.size());
    for (std::size_t row = 0; row < c.payoff_priorities.size(); ++row) {
      EXPECT_EQ(table[3 + row].substr(0, 3), " " + c.payoff_priorities[row] + ".")
          << "the same order";
    }

    const std::vector<std::string> report =
        Run(With({"report", "priority", "plan.tql"}, c.options)).OutLines();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back().substr(74, 42), "Total savings realized......." + c.report_savings);
  }
}

// --baseline fixed names the fixed payments wherever minimum-only figures are shown; the
// default output stays as it was.
TEST_F(PlanFiguresTest, TheFixedBaselineIsNamedBesideEveryMinimumOnlyFigure) {
  WritePlan("loan.tql", MakePlan({{"Car loan", 6.9, 18500, 365}}, {kHighestRate, 1, 1, 100}));
  struct Case {
    std::vector<std::string> arguments;
    std::size_t line;
    std::string shrinking, fixed;  // what the line starts with
  };
  const Case cases[] = {
      {{"compare", "loan.tql"},
       7,
       "   Minimum payments only     ",
       "   Minimum payments only (fixed payments)  "},
      {{"compare", "--csv", "loan.tql"},
       5,
       "Minimum payments only,",
       "Minimum payments only (fixed payments),"},
      {{"payoff", "loan.tql"},
       2,
       "    Creditor      Months  Paid off   Interest paid  Minimum-only months",
       "    Creditor      Months  Paid off   Interest paid  Minimum-only months (fixed payments)"},
      {{"payoff", "--csv", "loan.tql"},
       0,
       "priority,creditor,months,paid off,interest paid,minimum-only months\r",
       "priority,creditor,months,paid off,interest paid,minimum-only months (fixed payments)\r"},
      {{"chart", "loan.tql"},
       20,
       "\xE2\xA0\xA4 Minimum payments only: ",
       "\xE2\xA0\xA4 Minimum payments only (fixed payments): "},
      {{"chart", "--csv", "loan.tql"},
       0,
       "month,calendar month,owed with minimum payments only,",
       "month,calendar month,owed with minimum payments only (fixed payments),"},
      {{"report", "priority", "loan.tql"},
       13,
       "                Normal Financial Profile      ",
       "                Normal Financial Profile (fixed payments)     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
    const std::vector<std::string> shrinking = Run(c.arguments).OutLines();
    const std::vector<std::string> fixed =
        Run(With(c.arguments, {"--baseline", "fixed"})).OutLines();
    ASSERT_GT(shrinking.size(), c.line);
    ASSERT_GT(fixed.size(), c.line);
    EXPECT_EQ(shrinking[c.line].substr(0, c.shrinking.size()), c.shrinking);
    EXPECT_EQ(fixed[c.line].substr(0, c.fixed.size()), c.fixed);
  }
  // The rows under a widened name column stay in line with the heading.
  const std::vector<std::string> compare =
      Run({"compare", "--baseline", "fixed", "loan.tql"}).OutLines();
  const std::size_t months_end = compare[2].find("Months") + 6;
  for (std::size_t row = 3; row < 8; ++row) {
    EXPECT_NE(compare[row][months_end - 1], ' ') << compare[row];
    EXPECT_EQ(compare[row][months_end], ' ') << compare[row];
  }
}

// --start-month YYYY-MM gives the plan's year to every command; M alone keeps the year rule
// (the clock reads December 2026: a plan starting in February is dated 2026, in January 2027).
TEST_F(PlanFiguresTest, TheStartMonthMayCarryItsYear) {
  WritePlan("w.tql", WorkedExample());
  struct Case {
    std::vector<std::string> arguments;
    std::size_t line;
    std::string expected;
  };
  const Case cases[] = {
      {{"payoff", "--start-month", "2", "w.tql"},
       0,
       "w.tql: Highest Annual Percentage Rate, pledge $100.00 a month, Plan 1 from February 2026"},
      {{"payoff", "--start-month", "2027-02", "w.tql"},
       0,
       "w.tql: Highest Annual Percentage Rate, pledge $100.00 a month, Plan 1 from February 2027"},
      {{"payoff", "--start-month", "2027-02", "w.tql"},
       3,
       " 1. B                  4  May 2027           22.97                   26"},
      {{"payoff", "--csv", "--start-month", "2031-01", "w.tql"}, 1, "1,B,4,2031-04,22.97,26\r"},
      {{"compare", "--start-month", "2027-02", "w.tql"},
       3,
       "*  Highest Annual Percentage Rate       7  Aug 2027"},
      {{"chart", "--csv", "--start-month", "2027-02", "w.tql"}, 1, "1,2027-02,"},
      {{"report", "--csv", "schedule", "--start-month", "2029-02", "w.tql"}, 1, "2029,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[c.arguments.size() - 2]);
    const CommandRun run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> lines = run.OutLines();
    ASSERT_GT(lines.size(), c.line);
    EXPECT_EQ(lines[c.line].substr(0, c.expected.size()), c.expected);
  }
  // The monthly reports label their first year block with the year given.
  const std::vector<std::string> schedule =
      Run({"report", "schedule", "--start-month", "2029-02", "w.tql"}).OutLines();
  ASSERT_GT(schedule.size(), 8u);
  EXPECT_NE(schedule[8].find("=  2029  ="), std::string::npos) << schedule[8];
  const std::vector<std::string> goal =
      Run({"goal", "--csv", "--start-month", "2027-02", "--strategy", "1", "4", "w.tql"})
          .OutLines();
  ASSERT_EQ(goal.size(), 2u);
  EXPECT_EQ(goal[1].substr(goal[1].size() - 9), ",2027-05\r");
}

}  // namespace
}  // namespace command_test
