// `compare`, `goal` and `payoff` against figures worked out apart from the engine: a small
// second simulation of the payoff rules written for this test, and hand figures where a plan
// is simple enough.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "answers/creditor_payoffs.h"
#include "answers/strategy_comparison.h"
#include "answers/strategy_names.h"
#include "cli/command_fixture.h"
#include "cli/pledge_goals.h"
#include "engine/pledge_goal.h"

namespace command_test {
namespace {

struct Debt {
  const char* name;
  double apr, balance, minimum;
};

struct Reference {
  bool finished = false;
  int months = 0;  // to the last payoff
  double paid = 0;
  double owed = 0;               // after the last month followed
  std::vector<int> payoff_month;  // per debt in the order given, 0 while owing
};

// The accelerated plan with a fixed priority order (the debts as given) from month 1 to `months`:
// each month every debt gets its minimum, the pledge (grown by every paid-off debt's minimum)
// goes to the first debt still owing, and what a payoff leaves goes on to the next debts.
// A debt opening below the money it is due is paid with its interest; one opening equal to it
// closes without the month's interest.
Reference RunInOrder(const std::vector<Debt>& debts, double pledge, int months) {
  Reference out;
  std::vector<double> balance;
  for (const Debt& d : debts) balance.push_back(d.balance);
  out.payoff_month.assign(debts.size(), 0);
  double running = pledge;
  for (int month = 1; month <= months; ++month) {
    double extra = running;
    for (std::size_t i = 0; i < debts.size(); ++i) {
      if (balance[i] <= 0) continue;
      const double interest = balance[i] * (debts[i].apr / 1200);
      const bool with_extra = extra > 0;
      const double due = debts[i].minimum + (with_extra ? extra : 0);
      if (balance[i] > due) {
        balance[i] += interest - due;
        out.paid += due;
        if (with_extra) extra = 0;
        continue;
      }
      const double payment = balance[i] == due ? due : balance[i] + interest;
      out.paid += payment;
      extra = balance[i] == due ? (with_extra ? 0 : extra) : due - payment;
      balance[i] = 0;
      running += debts[i].minimum;
      out.payoff_month[i] = month;
      out.months = month;
    }
  }
  out.finished = true;
  for (double b : balance) {
    out.owed += std::max(b, 0.0);
    if (b > 0) out.finished = false;
  }
  return out;
}

std::vector<Debt> Sorted(std::vector<Debt> debts, bool smallest_balance_first) {
  if (smallest_balance_first) {
    std::stable_sort(debts.begin(), debts.end(), [](const Debt& a, const Debt& b) {
      return a.balance != b.balance ? a.balance < b.balance : a.apr > b.apr;
    });
  } else {
    std::stable_sort(debts.begin(), debts.end(),
                     [](const Debt& a, const Debt& b) { return a.balance > b.balance; });
    std::stable_sort(debts.begin(), debts.end(),
                     [](const Debt& a, const Debt& b) { return a.apr > b.apr; });
  }
  return debts;
}

// Minimum payments only, each debt alone for up to 3000 months. Shrinking: the share of the
// balance the entered payment was, at least 15.00, interest on the opening balance; the last
// payment counts only what was owed. Fixed: the entered payment, as the plan pays a debt that
// gets nothing more.
struct MinimumOnly {
  int months = 0;
  double paid = 0;
  std::vector<int> months_of;
};

MinimumOnly RunMinimumsOnly(const std::vector<Debt>& debts, bool fixed) {
  MinimumOnly out;
  for (const Debt& d : debts) {
    double balance = d.balance;
    int month = 0;
    while (balance > 0 && month < 3000) {
      ++month;
      const double interest = balance * (d.apr / 1200);
      if (fixed) {
        const double payment = balance > d.minimum    ? d.minimum
                               : balance == d.minimum ? d.minimum
                                                      : balance + interest;
        out.paid += payment;
        balance = balance > d.minimum ? balance + interest - d.minimum : 0;
      } else {
        const double payment = std::max(balance * (d.minimum / d.balance), 15.0);
        out.paid += std::min(payment, balance + interest);
        balance += interest - payment;
      }
    }
    out.paid += std::max(balance, 0.0);
    out.months = std::max(out.months, month);
    out.months_of.push_back(month);
  }
  return out;
}

Plan TqlPlanOf(const std::vector<Debt>& debts, double pledge,
               PayoffOrder strategy = PayoffOrder::kHighestRate) {
  Plan plan;
  for (const Debt& d : debts) AddCreditor(plan, {d.name, d.apr, d.balance, d.minimum});
  plan.PledgeMoney = pledge;
  plan.PayoffStrategy = static_cast<uint8_t>(strategy);
  return plan;
}

DebtPlan PlanOf(const std::vector<Debt>& debts, double pledge,
                PayoffOrder strategy = PayoffOrder::kHighestRate,
                Baseline baseline = Baseline::kShrinking) {
  return GeneralPlanOf(TqlPlanOf(debts, pledge, strategy), baseline);
}

struct PlanCase {
  const char* what;
  std::vector<Debt> debts;
  double pledge;
  int goal_months;
};

const PlanCase kPlans[] = {
    {"the worked example", {{"A", 12, 1000, 100}, {"B", 24, 500, 50}}, 100, 4},
    // Three cards, a car loan, a student loan, a medical bill and a personal loan.
    {"a household",
     {{"Visa", 22.9, 6200, 155},
      {"Mastercard", 19.5, 3400, 85},
      {"Store card", 26.99, 1150, 35},
      {"Car loan", 6.9, 18500, 365},
      {"Student loan", 5.5, 21000, 230},
      {"Medical", 0, 1450, 60},
      {"Personal", 11.5, 3500, 120}},
     250,
     36},
    {"cannot finish in 72 months", {{"A", 18, 10000, 150}, {"B", 9, 900, 20}}, 0, 60},
    {"all rates 0 %, no pledge", {{"A", 0, 1000, 100}, {"B", 0, 600, 50}}, 0, 6},
    {"minimum payments take 999 months", {{"A", 0, 14985, 15}}, 0, 12},
    {"minimum payments take 1000 months", {{"A", 0, 15000, 15}}, 0, 12},
    // The month that opens with exactly the money due closes without that month's interest.
    {"a balance equal to its payment", {{"A", 12, 100, 100}, {"B", 12, 1000, 50}}, 0, 24},
    {"equal balances go by the higher rate", {{"A", 10, 800, 40}, {"B", 20, 800, 40},
                                              {"C", 15, 300, 30}}, 50, 10},
};

constexpr double kCent = 0.005;

TEST(PlanAnswersTest, CompareRowsAgreeWithASecondSimulation) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.what);
    const std::vector<StrategyOutcome> rows = CompareStrategies(PlanOf(c.debts, c.pledge));
    ASSERT_EQ(rows.size(), 5u);
    const struct {
      const StrategyOutcome& row;
      bool smallest_first;
    } checked[] = {{rows[0], false}, {rows[3], true}};
    for (const auto& check : checked) {
      SCOPED_TRACE(check.row.name);
      const Reference ref = RunInOrder(Sorted(c.debts, check.smallest_first), c.pledge, 72);
      ASSERT_EQ(check.row.undetermined, !ref.finished);
      if (!ref.finished) {
        EXPECT_NEAR(check.row.owed_at_end, ref.owed, kCent);
        continue;
      }
      double debts = 0;
      for (const Debt& d : c.debts) debts += d.balance;
      EXPECT_EQ(check.row.months, ref.months);
      EXPECT_EQ(check.row.debt_free_month, ref.months);  // the plans start in January
      EXPECT_NEAR(check.row.paid, ref.paid, kCent);
      EXPECT_NEAR(check.row.interest, ref.paid - debts, kCent);
    }
    for (bool fixed : {false, true}) {
      SCOPED_TRACE(fixed ? "fixed baseline" : "shrinking baseline");
      const StrategyOutcome row =
          CompareStrategies(PlanOf(c.debts, c.pledge, PayoffOrder::kHighestRate,
                                   fixed ? Baseline::kFixed : Baseline::kShrinking))[4];
      const MinimumOnly ref = RunMinimumsOnly(c.debts, fixed);
      EXPECT_EQ(row.undetermined, ref.months > 999);
      EXPECT_EQ(row.months, ref.months);
      EXPECT_NEAR(row.paid, ref.paid, kCent);
    }
  }
}

TEST(PlanAnswersTest, HandFiguresOfTheBoundaryPlans) {
  // 0 %: A's 100 a month pays it in 10 months, then B gets 150 and is paid in month 11.
  const std::vector<StrategyOutcome> zero =
      CompareStrategies(PlanOf({{"A", 0, 1000, 100}, {"B", 0, 600, 50}}, 0));
  EXPECT_EQ(zero[0].months, 11);
  EXPECT_NEAR(zero[0].interest, 0, kCent);
  EXPECT_TRUE(zero[0].best);
  EXPECT_FALSE(zero[4].best);  // as little paid, but over more months
  // 999 payments of exactly 15.00 is a number; 1000 is undetermined.
  const StrategyOutcome at_999 = CompareStrategies(PlanOf({{"A", 0, 14985, 15}}, 0))[4];
  EXPECT_FALSE(at_999.undetermined);
  EXPECT_EQ(at_999.months, 999);
  EXPECT_TRUE(CompareStrategies(PlanOf({{"A", 0, 15000, 15}}, 0))[4].undetermined);
}

// Money paid is compared to the cent: strategies that pay the same amounts in another order sum
// them to totals that differ only in their last bits, and tie; then the fewer months decide.
TEST(PlanAnswersTest, StrategiesPayingTheSameToTheCentTie) {
  bool bites = false;
  for (int cents = 1; cents < 100; ++cents) {
    const std::vector<StrategyOutcome> rows = CompareStrategies(PlanOf(
        {{"A", 0, 1000 + cents / 100.0, 100.1}, {"B", 0, 600.3, 50.7}, {"C", 0, 123.45, 20.15}},
        10));
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = i + 1; j < 4; ++j) {
        if (RoundToCents(rows[i].paid) != RoundToCents(rows[j].paid) ||
            rows[i].months != rows[j].months) {
          continue;
        }
        EXPECT_EQ(rows[i].best, rows[j].best) << rows[i].name << ", " << rows[j].name;
        bites |= rows[i].paid != rows[j].paid;
      }
    }
  }
  EXPECT_TRUE(bites) << "no two totals here differ below the cent";
}

TEST(PlanAnswersTest, GoalPledgeFinishesAndOneCentLessDoesNot) {
  PayoffRun run;
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.what);
    const std::vector<StrategyGoal> goals =
        GoalsFor(PlanOf(c.debts, c.pledge), c.goal_months, true);
    ASSERT_EQ(goals.size(), 4u);
    for (std::size_t i = 0; i < goals.size(); ++i) {
      SCOPED_TRACE(goals[i].strategy);
      const PledgeGoal& goal = goals[i].goal;
      ASSERT_TRUE(goal.reachable);
      const PayoffOrder code = kStrategyNames[i].code;
      const Money less = RoundToCents(goal.pledge - 0.01);
      EXPECT_LE(goal.months, c.goal_months);
      EXPECT_EQ(goal.debt_free_month, goal.months);
      EXPECT_TRUE(FinishesWithin(PlanOf(c.debts, goal.pledge, code), c.goal_months, run));
      if (goal.pledge > 0) {
        EXPECT_FALSE(FinishesWithin(PlanOf(c.debts, less, code), c.goal_months, run));
      }
      if (code != PayoffOrder::kHighestRate && code != PayoffOrder::kLowestBalance) continue;
      const std::vector<Debt> order = Sorted(c.debts, code == PayoffOrder::kLowestBalance);
      const Reference at = RunInOrder(order, goal.pledge, c.goal_months);
      EXPECT_TRUE(at.finished);
      EXPECT_EQ(goal.months, at.months);
      double debts = 0;
      for (const Debt& d : c.debts) debts += d.balance;
      EXPECT_NEAR(goal.interest, at.paid - debts, kCent);
      if (goal.pledge > 0) {
        EXPECT_FALSE(RunInOrder(order, less, c.goal_months).finished);
      }
    }
  }
}

TEST(PlanAnswersTest, PayoffRowsAgreeWithASecondSimulation) {
  for (const PlanCase& c : kPlans) {
    SCOPED_TRACE(c.what);
    for (bool fixed : {false, true}) {
      const std::vector<CreditorPayoff> rows =
          PayoffsOf(PlanOf(c.debts, c.pledge, PayoffOrder::kLowestBalance,
                           fixed ? Baseline::kFixed : Baseline::kShrinking));
      const std::vector<Debt> order = Sorted(c.debts, true);
      const Reference ref = RunInOrder(order, c.pledge, 72);
      const MinimumOnly minimums = RunMinimumsOnly(order, fixed);
      ASSERT_EQ(rows.size(), order.size());
      // In the order paid: by the month paid off, then by priority, debts still owing last.
      const auto paid_order = [&](const CreditorPayoff& row) {
        const int month = ref.payoff_month[static_cast<std::size_t>(row.priority - 1)];
        return std::make_tuple(month == 0, month, row.priority);
      };
      for (std::size_t k = 0; k < rows.size(); ++k) {
        ASSERT_GE(rows[k].priority, 1);
        const std::size_t i = static_cast<std::size_t>(rows[k].priority - 1);
        ASSERT_LT(i, order.size());
        SCOPED_TRACE(order[i].name);
        EXPECT_EQ(rows[k].name, order[i].name);
        EXPECT_EQ(rows[k].paid_off, ref.payoff_month[i] > 0);
        if (rows[k].paid_off) {
          EXPECT_EQ(rows[k].months, ref.payoff_month[i]);
        }
        EXPECT_EQ(rows[k].minimum_only_months, minimums.months_of[i]);
        if (k > 0) EXPECT_LT(paid_order(rows[k - 1]), paid_order(rows[k]));
      }
    }
  }
}

// 999 months of minimum payments is a number in payoff as in compare; 1000 is undetermined.
TEST_F(CommandTest, PayoffShowsExactly999MinimumOnlyMonths) {
  WritePlan("at.tql", TqlPlanOf({{"A", 0, 14985, 15}}, 1000));
  WritePlan("past.tql", TqlPlanOf({{"A", 0, 15000, 15}}, 1000));
  const std::vector<std::string> at = Run({"payoff", "--csv", "at.tql"}).OutLines();
  const std::vector<std::string> past = Run({"payoff", "--csv", "past.tql"}).OutLines();
  ASSERT_EQ(at.size(), 2u);
  ASSERT_EQ(past.size(), 2u);
  EXPECT_EQ(at[1].substr(at[1].rfind(',')), ",999\r");
  EXPECT_EQ(past[1].substr(past[1].rfind(',')), ",\r");
  const std::vector<std::string> table = Run({"payoff", "at.tql"}).OutLines();
  EXPECT_EQ(table.back().substr(table.back().size() - 4), " 999") << table.back();
}

TEST_F(CommandTest, GoalAndPayoffAsTextAndCsv) {
  WritePlan("w.tql", TqlPlanOf({{"A", 12, 1000, 100}, {"B", 24, 500, 50}}, 100));
  // Both A (1,000 at 1 %) and B (500 at 2 %) paid within 4 months, B first.
  const CommandRun goal = Run({"goal", "--csv", "--strategy", "4", "4", "w.tql"});
  EXPECT_EQ(goal.exit_code, 0);
  const std::vector<std::string> lines = goal.OutLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "strategy,pledge,months,interest paid,debt free\r");
  EXPECT_EQ(lines[1].substr(0, 21), "Lowest Balance First,");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 9), ",2027-04\r");

  // By hand: B pays 150 in months 1 to 3 (360.00, 217.20, 71.544 left) and 72.97 in month 4;
  // A pays 100 three times, 177.03 in month 4 (B's leftover), 250 twice and 66.91 in month 7.
  // Minimum payments only: B's 10 % share falls below 15.00 after 15 months at 2 %, then 11
  // payments of 15.00; A's after 21 months at 1 %, then 10.
  const CommandRun payoff = Run({"payoff", "--csv", "w.tql"});
  EXPECT_EQ(payoff.out,
            "priority,creditor,months,paid off,interest paid,minimum-only months\r\n"
            "1,B,4,2027-04,22.97,26\r\n"
            "2,A,7,2027-07,43.93,31\r\n");
  EXPECT_EQ(Run({"payoff", "w.tql"}).out,
            "w.tql: Highest Annual Percentage Rate, pledge $100.00 a month, Plan 1 from January "
            "2027\n"
            "\n"
            "    Creditor      Months  Paid off   Interest paid  Minimum-only months\n"
            " 1. B                  4  Apr 2027           22.97                   26\n"
            " 2. A                  7  Jul 2027           43.93                   31\n");
  // A name in the code page's accents takes one column a character, as the plain one does.
  WritePlan("accent.tql", TqlPlanOf({{"A", 12, 1000, 100}, {"Caf\x82 cr\x8Ame", 24, 500, 50}}, 100));
  EXPECT_EQ(Run({"payoff", "accent.tql"}).OutLines()[3],
            " 1. Caf\xC3\xA9 cr\xC3\xA8me         4  Apr 2027           22.97                   26");
  const std::vector<std::string> table = Run({"goal", "4", "w.tql"}).OutLines();
  ASSERT_EQ(table.size(), 7u);
  EXPECT_EQ(table[0],
            "w.tql: the least pledge money that pays every debt off within 4 months, Plan 1 "
            "from January 2027");
  EXPECT_EQ(table[2], "   Strategy                             Pledge  Months  Debt free  Interest paid");
  // The figures stand under their headings.
  EXPECT_EQ(table[3].substr(0, 33), "   Highest Annual Percentage Rate");
  EXPECT_EQ(table[3].find_last_of("0123456789", 45), 45u);
  EXPECT_EQ(table[3].substr(53, 13), "4  Apr 2027  ");
  EXPECT_EQ(table[3].size(), table[2].size());
  // Unfinished debts have empty months; out-of-reach goals say so.
  WritePlan("huge.tql", TqlPlanOf({{"A", 18, 99999.99, 1500}, {"B", 18, 99999.99, 1500}}, 0));
  EXPECT_EQ(Run({"payoff", "--csv", "huge.tql"}).OutLines()[1], "1,A,,,,\r");
  const std::vector<std::string> reach = Run({"goal", "1", "huge.tql"}).OutLines();
  EXPECT_EQ(reach[3], "   Highest Annual Percentage Rate out of reach");
  EXPECT_EQ(reach.back(), "out of reach: not even $99,999.99 a month finishes in time");
}

// --baseline fixed reaches every command that measures against minimum payments: the priority
// report's normal column and the chart's minimum payments line take the fixed payments.
TEST_F(CommandTest, TheFixedBaselineReachesTheReportAndTheChart) {
  const std::vector<Debt> loans = {{"Car loan", 6.9, 18500, 365}, {"Student", 5.5, 21000, 230}};
  WritePlan("loans.tql", TqlPlanOf(loans, 100));
  const MinimumOnly fixed = RunMinimumsOnly(loans, true);
  ASSERT_NE(fixed.months, RunMinimumsOnly(loans, false).months);

  const std::vector<std::string> report =
      Run({"report", "priority", "--baseline", "fixed", "loans.tql"}).OutLines();
  ASSERT_GE(report.size(), 20u);
  EXPECT_EQ(report[18].substr(45, 13), FormatAmount(fixed.paid)) << report[18];
  EXPECT_EQ(report[19].substr(45, 13), FormatMonths(fixed.months)) << report[19];

  const std::vector<std::string> csv =
      Run({"chart", "--csv", "--baseline", "fixed", "loans.tql"}).OutLines();
  EXPECT_EQ(static_cast<int>(csv.size()), fixed.months + 1);  // a heading, then every month
  EXPECT_EQ(csv.back().substr(csv.back().rfind(',') - 5, 5), ",0.00") << csv.back();
}

}  // namespace
}  // namespace command_test
