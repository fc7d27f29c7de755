// The results screen's side windows on a `.TQL` plan: F5 moves over the four strategies
// `compare` shows, keeps the plan to the three its file holds and computes the results again
// with the one chosen; F6 lists `payoff`'s rows of the plan as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "answers/baseline_label.h"
#include "answers/comparison_output.h"
#include "answers/creditor_payoffs.h"
#include "answers/plan_calendar.h"
#include "answers/strategy_comparison.h"
#include "engine/engine_plans.h"
#include "payoff_screens/results_screen.h"
#include "plan/tql_conversion.h"
#include "support/headless_test.h"
#include "support/key_script.h"

namespace {

constexpr int kWindowLeft = 4, kWindowTop = 4, kWindowWidth = 74;

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class TqlSideWindowsTest : public HeadlessTest {
 protected:
  TqlSideWindowsTest() {
    machine.SetNow({2026, 12, 12, 9, 30, 0});
    ThePlan() = MakePlan({{"Car", 9, 15000, 310},
                          {"Visa", 27.9, 2500, 60},
                          {"Dentist", 0, 3500, 350},
                          {"Store", 21, 6000, 130}},
                         {kHighestRate, 1, 1, 140});
  }

  void Keys(std::string_view script) {
    for (const platform::KeyCode& key : key_script::Parse(script)) machine.Key(key);
  }
  std::string WindowLine(int line) const {
    return TextAt(kWindowLeft, kWindowTop + line, kWindowWidth);
  }
  // The plan as the windows compute it: dated today, as the reports are.
  static DebtPlan Debts() {
    return DebtPlanOf(ThePlan(), TodaysCalendar(ThePlan().StartMonth).first_year);
  }
};

TEST_F(TqlSideWindowsTest, StrategiesSideBySideKeepThePlanToItsFilesThree) {
  const DebtPlan debts = Debts();
  const PlanCalendar calendar = TodaysCalendar(ThePlan().StartMonth);
  const std::vector<StrategyOutcome> outcomes = CompareStrategies(debts);
  ASSERT_EQ(outcomes.size(), 5u) << "four strategies and minimum payments only";
  Keys("<F5>");
  Then([&] {
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(Trimmed(TextAt(kWindowLeft + 3, kWindowTop + 2 + 2 * row, 30)),
                outcomes[row].name)
          << row << Screen();
    }
  });
  Keys("<Down><Down><Down><Enter>");
  Then([&] {
    EXPECT_NE(Row(5).find("Lowest Balance First is offered by the commands only"),
              std::string::npos)
        << Screen();
  });
  Keys("x<Down><Enter>");  // the box closes on any key; the bar wraps to the first strategy
  Then([&] {
    EXPECT_EQ(Row(3).find("Strategies Side by Side"), std::string::npos) << "closed" << Screen();
    EXPECT_EQ(TextAt(49, 14, 13), OutcomeFigures(outcomes[0], debts, calendar).substr(21, 13))
        << Screen();
  });
  Keys("<F5><Up><Up><Enter>");  // from the plan's own, Highest APR, up to Quick Elimination
  Then([&] {
    EXPECT_EQ(ThePlan().PayoffStrategy, kQuickElimination);
    EXPECT_EQ(TextAt(49, 15, 13), OutcomeFigures(outcomes[2], debts, calendar).substr(36, 13))
        << "the results computed again" << Screen();
  });
  Keys("<Esc>");
  ShowResults(ThePlan(), TheResults());
  EXPECT_EQ(ThePlan().PayoffStrategy, kQuickElimination);
}

TEST_F(TqlSideWindowsTest, PayoffDatesArePayoffsRows) {
  const DebtPlan debts = Debts();
  const std::vector<CreditorPayoff> payoffs = PayoffsOf(debts);
  const PayoffColumns columns = PayoffColumnsOf(payoffs, BaselineOf(debts));
  const PlanCalendar calendar = TodaysCalendar(ThePlan().StartMonth);
  auto shown = [](std::string line) {
    line.pop_back();  // the line end
    line.resize(kWindowWidth, ' ');
    return line;
  };
  Keys("<F6>");
  Then([&] {
    EXPECT_EQ(WindowLine(0), shown(PayoffHeading(columns))) << Screen();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(WindowLine(1 + i), shown(PayoffRow(payoffs[i], calendar, debts.months, columns)))
          << i;
    }
    EXPECT_EQ(Trimmed(WindowLine(6)).rfind("Debt free in ", 0), 0u);
    EXPECT_NE(Row(24).find("<F1> Help   <Up><Down><PgUp><PgDn><Home><End> Scroll   <ESC> Close"),
              std::string::npos);
  });
  Keys("<Right><End>");  // rows that fit do not move sideways
  Then([&] {
    EXPECT_EQ(WindowLine(1), shown(PayoffRow(payoffs[0], calendar, debts.months, columns)))
        << Screen();
  });
  Keys("<Esc><Esc>");
  ShowResults(ThePlan(), TheResults());
}

}  // namespace
