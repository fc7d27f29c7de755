// Main menu item [6] on a household plan: the chooser's box with the snowball under the three
// strategies of a `.TQL` plan, and the plan's own order when every debt has a place in it.
#include "payoff_screens/household_results.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/entry_screen_fixture.h"
#include "tui/screen.h"

namespace {

const char* const kLines[] = {
    " Highest Annual Percentage Rate ", " Highest Monthly Finance Charge ",
    " Quick Elimination              ", " Lowest Balance First           ",
    " Order of Your Own              "};
const char* const kExplanations[] = {
    "Extra money goes to debts with the highest APR",
    "Extra money goes to debts with the highest monthly finance charge",
    "Extra money goes to debts that can be eliminated the quickest",
    "Extra money goes to debts with the lowest balance",
    "Extra money goes to debts in the order you gave them"};

// Two debts, with a place in an order of the user's own or not.
DebtPlan TwoDebts(bool ordered, PayoffOrder strategy) {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.strategy = strategy;
  for (int i = 1; i <= 2; ++i) {
    Debt debt;
    debt.name = "Debt " + std::to_string(i);
    debt.balance = 1000;
    debt.payment = 100;
    debt.order = ordered ? 3 - i : 0;
    plan.debts.push_back(debt);
  }
  return plan;
}

class HouseholdStrategyChooserTest : public EntryScreenTest {
 protected:
  // The box's lines in the chooser's colours, the bar on `bar` (1 first) with its explanation.
  void ExpectBox(int lines, int bar) {
    Then([this, lines, bar] {
      for (int line = 1; line <= lines; ++line) {
        const int row = 11 + line;
        EXPECT_EQ(TextAt(23, row, 32), kLines[line - 1]) << line << Screen();
        if (line == bar) {
          EXPECT_EQ(Attr(22, row), Colour(0, 7)) << "35 cells from column 22";
          EXPECT_EQ(Attr(56, row), Colour(0, 7));
        } else {
          EXPECT_EQ(Attr(23, row), Colour(15, 4)) << line;
        }
      }
      EXPECT_EQ(TextAt(21, 12 + lines, 1), "\xC0") << "the frame's bottom line" << Screen();
      ExpectPrompt(kExplanations[bar - 1]);
    });
  }
};

TEST_F(HouseholdStrategyChooserTest, OffersTheStrategiesThePlanCanTake) {
  const struct {
    const char* what;
    bool ordered;
    PayoffOrder stored;
    int lines, bar;
    const char* keys;  // after the box is checked
    PayoffOrder result;
  } cases[] = {
      {"every debt ordered: Up wraps to the plan's own order", true, PayoffOrder::kHighestRate,
       5, 1, "<Up><Enter>", PayoffOrder::kCustom},
      {"without an order: Up wraps to the snowball", false, PayoffOrder::kHighestRate, 4, 1,
       "<Up><Enter>", PayoffOrder::kLowestBalance},
      {"the snowball held: Down wraps to the first", false, PayoffOrder::kLowestBalance, 4, 4,
       "<Down><Enter>", PayoffOrder::kHighestRate},
      {"the plan's own order held", true, PayoffOrder::kCustom, 5, 5, "<Up><Up><Enter>",
       PayoffOrder::kQuickElimination},
      {"Esc keeps the strategy", true, PayoffOrder::kQuickElimination, 5, 3, "<Down><Esc>",
       PayoffOrder::kQuickElimination},
      // An order some debt has lost is not offered; Esc keeps it all the same.
      {"an order no longer whole", false, PayoffOrder::kCustom, 4, 1, "<Down><Esc>",
       PayoffOrder::kCustom},
      {"digits and other keys do nothing", false, PayoffOrder::kHighestRate, 4, 1,
       "45<Left><PgDn><Enter>", PayoffOrder::kHighestRate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DebtPlan plan = TwoDebts(c.ordered, c.stored);
    ExpectBox(c.lines, c.bar);
    Script(c.keys);
    ChooseHouseholdStrategy(plan);
    EXPECT_EQ(plan.strategy, c.result);
    EXPECT_TRUE(machine.ScriptDone());
    EXPECT_EQ(StatusLine(), std::string(75, ' '));
  }
}

TEST_F(HouseholdStrategyChooserTest, MovingTheBarExplainsEachLineAndLeavesTheScreenAsItWas) {
  tui::WriteAt(1, 14, 3, 0, std::string(80, '~'));
  const std::string before = Page();
  DebtPlan plan = TwoDebts(true, PayoffOrder::kHighestRate);
  for (int bar = 1; bar <= 5; ++bar) {
    ExpectBox(5, bar);
    Script("<Down>");
  }
  ExpectBox(5, 1);
  Script("<Esc>");
  ChooseHouseholdStrategy(plan);
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(Row(row), before.substr((row - 1) * 160, 80));
}

}  // namespace
