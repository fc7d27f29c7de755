/*
 * Tests the payoff strategy chooser, a framed three-line box with a highlight bar over the line of
 * the plan's stored strategy. BarLine reads cell colours on rows 12 to 14 to find which line is
 * lit. ExpectBar registers a Then check on the bar's line and on the prompt, from kExplanations,
 * before ChooseStrategy runs. Script queues the keys that move the bar and the Enter or Esc that
 * ends the chooser. ChooseStrategy then shows the box, takes those keys and leaves the chosen or
 * unchanged strategy in ThePlan().
 */
#include "payoff_screens/strategy_chooser.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/entry_screen_fixture.h"
#include "tui/screen.h"

namespace {

// Indexed by the bar's line, 1 to 3, so entry 0 is the prompt expected when BarLine reports no
// single lit line.
const char* const kExplanations[4] = {
    "", "Extra money goes to debts with the highest APR",
    "Extra money goes to debts with the highest monthly finance charge",
    "Extra money goes to debts that can be eliminated the quickest"};

class StrategyChooserTest : public EntryScreenTest {
 protected:
  // The line (1 to 3) under the bar; 0 when none or several are.
  int BarLine() const {
    // 0 while no lit line has been seen, the line number after the first, and -1 after a second,
    // so two lit lines never pass as one.
    int found = 0;
    for (int line = 1; line <= 3; ++line) {
      const int row = 11 + line;
      const bool lit = Attr(22, row) == Colour(0, 7);
      if (lit) {
        // Column 56 is the 35th cell from column 22, so a lit line spans columns 22 through 56.
        EXPECT_EQ(Attr(56, row), Colour(0, 7)) << "35 cells from column 22";
      } else {
        EXPECT_EQ(Attr(23, row), Colour(15, 4));
      }
      // Column 57 keeps the frame colour on every line, lit or not, so the bar must stop one cell
      // short of it.
      EXPECT_EQ(Attr(57, row), Colour(12, 4)) << "the frame's right line is not under the bar";
      if (lit) found = found == 0 ? line : -1;
    }
    return found;
  }
  void ExpectBar(int line) {
    Then([this, line] {
      EXPECT_EQ(BarLine(), line) << Screen();
      ExpectPrompt(kExplanations[line]);
    });
  }
};

TEST_F(StrategyChooserTest, LayoutAtStartUp) {
  // Puts tildes on the screen where the box will appear, so the check after Esc compares rows with
  // text under the box rather than blanks.
  tui::WriteAt(1, 13, 3, 0, std::string(80, '~'));
  const std::string before = Page();
  Then([this] {
    EXPECT_EQ(TextAt(23, 12, 32), " Highest Annual Percentage Rate ") << Screen();
    EXPECT_EQ(TextAt(23, 13, 32), " Highest Monthly Finance Charge ");
    EXPECT_EQ(TextAt(23, 14, 32), " Quick Elimination              ");
    EXPECT_EQ(TextAt(21, 11, 1), "\xDA") << "frame left line at column 21";
    EXPECT_EQ(TextAt(57, 11, 1), "\xBF") << "frame right line at column 57";
    EXPECT_EQ(Attr(21, 11), Colour(12, 4));
    EXPECT_EQ(Attr(24, 13), Colour(15, 4));
    EXPECT_EQ(Attr(59, 13) & 0x88, 0) << "shadow";
  });
  ExpectBar(1);
  Esc();
  ChooseStrategy(ThePlan());
  EXPECT_EQ(ThePlan().PayoffStrategy, kHighestRate);
  // Page keeps rows 160 bytes apart; the first 80 of each are compared with Row, so row 2 starts
  // at offset 160.
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(Row(row), before.substr((row - 1) * 160, 80));
  // Esc leaves a blank 75-cell status line behind.
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
}

TEST_F(StrategyChooserTest, MovesWrapsAndEndings) {
  struct Case {
    uint8_t stored;
    const char* keys;  // before the ending key
    int bar;
    const char* ending;
    uint8_t result;
  };
  const Case cases[] = {
      {kHighestRate, "<Down>", 2, "<Enter>", kHighestFinanceCharge},
      {kHighestRate, "<Up>", 3, "<Enter>", kQuickElimination},
      {kQuickElimination, "", 3, "<Enter>", kQuickElimination},
      {kQuickElimination, "<Down>", 1, "<Enter>", kHighestRate},
      {kHighestFinanceCharge, "<Down><Down><Down>", 2, "<Enter>", kHighestFinanceCharge},
      {kHighestFinanceCharge, "<Up>", 1, "<Esc>", kHighestFinanceCharge},
      {kQuickElimination, "<Up><Up>", 1, "<Esc>", kQuickElimination},
      {kHighestRate, "123<Left><Right><PgDn><F1><Tab>", 1, "<Enter>", kHighestRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Setting the stored strategy before each run makes the bar start on its line.
    ThePlan().PayoffStrategy = c.stored;
    Script(c.keys);
    ExpectBar(c.bar);
    Script(c.ending);
    ChooseStrategy(ThePlan());
    EXPECT_EQ(ThePlan().PayoffStrategy, c.result);
    // Passes only if the ending key ended the chooser with no scripted key left over.
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(StrategyChooserTest, EscThenReopenHighlightsTheOldLine) {
  ThePlan().PayoffStrategy = kQuickElimination;
  Script("<Down><Esc>");
  ChooseStrategy(ThePlan());
  ExpectBar(3);
  Esc();
  ChooseStrategy(ThePlan());
  EXPECT_EQ(ThePlan().PayoffStrategy, kQuickElimination);
}

}  // namespace
