/*
 * Drives the start-month grid, the plan chooser and the pledge-money screen with scripted keys.
 * Each test sets the plan's stored value, queues keys and checkpoints, then runs one screen until
 * its script ends. Checkpoints read the screen through text and colour probes, and two helpers
 * work out which month or plan holds the highlight. After the screen returns, the tests check the
 * stored value and that the status line was cleared.
 */
#include "entry/settings_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/entry_screen_fixture.h"
#include "support/plan_invariants.h"
#include "tui/screen.h"

namespace {

// Indexed by month number; entry 0 is unused, so that `kMonths[StartMonth]` gives the name used in
// trace labels.
const char* const kMonths[13] = {"",         "January", "February", "March",  "April",
                                 "May",      "June",    "July",     "August", "September",
                                 "October",  "November", "December"};

// Adds highlight finders that read the colour attributes of the chooser cells. They also assert
// that each unlit cell keeps its plain colour, so stray colours fail the test.
class SettingsScreensTest : public EntryScreenTest {
 protected:
  // The month whose grid cell has the highlight; 0 when none or several do.
  int HighlightedMonth() const {
    // Stays 0 if no month is lit; a second lit month sets it to -1, so it can never equal an
    // expected month.
    int found = 0;
    for (int month = 1; month <= 12; ++month) {
      // The grid has four cells per row, each 11 wide, starting at column 18 and row 11. June
      // (month 6), for example, is at column 29, row 12.
      const int column = 18 + 11 * ((month - 1) % 4), row = 11 + (month - 1) / 4;
      const bool lit = Attr(column, row) == Colour(0, 7);
      if (lit) {
        // The whole 11-cell width must carry the highlight, not just the first cell.
        for (int i = 0; i < 11; ++i) EXPECT_EQ(Attr(column + i, row), Colour(0, 7)) << month;
        found = found == 0 ? month : -1;
      } else {
        EXPECT_EQ(Attr(column, row), Colour(15, 4)) << month;
      }
    }
    return found;
  }
  // Returns 1 or 2 for the single lit plan button, and 0 when both or neither are lit. It also
  // checks a second cell of each button, 7 columns to the right, so a half-lit button fails.
  int HighlightedPlan() const {
    const bool first = Attr(47, 13) == Colour(0, 7);
    const bool second = Attr(58, 13) == Colour(0, 7);
    EXPECT_EQ(Attr(54, 13), first ? Colour(0, 7) : Colour(15, 4)) << "8 cells from column 47";
    EXPECT_EQ(Attr(65, 13), second ? Colour(0, 7) : Colour(15, 4)) << "8 cells from column 58";
    return first == second ? 0 : (first ? 1 : 2);
  }
};

// Starts with March stored, so the highlight must open on the stored month.
TEST_F(SettingsScreensTest, MonthGridLayout) {
  ThePlan().StartMonth = 3;
  Then([this] {
    EXPECT_EQ(TextAt(18, 11, 42), " January    February   March      April   ") << Screen();
    EXPECT_EQ(TextAt(18, 12, 42), " May        June       July       August  ");
    EXPECT_EQ(TextAt(18, 13, 42), " September  October    November   December");
    EXPECT_EQ(TextAt(16, 10, 1), "\xDA");
    EXPECT_EQ(Attr(16, 10), Colour(12, 4));
    EXPECT_EQ(TextAt(63, 14, 1), "\xD9");
    EXPECT_EQ(HighlightedMonth(), 3);
    ExpectPrompt("Use arrow keys   <Enter> Accept   <Esc> No Change    <F2> Previous");
  });
  // The queued Esc leaves the screen after the checkpoint, so the test can return.
  Esc();
  StartMonthScreen(ThePlan());
}

TEST_F(SettingsScreensTest, MonthGridMoves) {
  struct Case {
    int start;
    const char* keys;
    int highlighted;
  };
  // The grid wraps both ways. Left from January goes to December, and Up from January goes to
  // September in the same column. Three Ups return to the start month. F2 brings back the month
  // the screen opened with.
  const Case cases[] = {
      {1, "<Left>", 12},  {1, "<Up>", 9},     {1, "<Down>", 5},   {1, "<Right>", 2},
      {12, "<Right>", 1}, {12, "<Down>", 4},  {12, "<Up>", 8},    {12, "<Left>", 11},
      {5, "<Left>", 4},   {4, "<Right>", 5},  {9, "<Down>", 1},   {6, "<Up>", 2},
      {7, "<Up><Up><Up>", 7}, {1, "<Right><Right><F2>", 1},
      {2, "1<Home><F3><Tab>x<PgDn>", 2},  // only the arrow keys and F2 move
  };
  // `<Enter>` is queued after each checkpoint, so the stored month must equal the highlighted one.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kMonths[c.start]) + " " + c.keys);
    // Each case sets its own start month; the previous case's Enter has already stored something
    // else.
    ThePlan().StartMonth = static_cast<uint8_t>(c.start);
    Script(c.keys);
    Then([&] { EXPECT_EQ(HighlightedMonth(), c.highlighted) << Screen(); });
    Script("<Enter>");
    StartMonthScreen(ThePlan());
    EXPECT_EQ(ThePlan().StartMonth, c.highlighted) << "Enter stores the highlighted month";
  }
}

TEST_F(SettingsScreensTest, MonthGridEscF2AndTheScreenUnder) {
  // Marks a full row inside the area the grid covers, so the test can check that the screen
  // underneath is put back exactly.
  tui::WriteAt(1, 12, 2, 0, std::string(80, '+'));
  tui::WriteAt(4, 24, 7, 0, "status");
  const std::string before = Page();
  ThePlan().StartMonth = 10;
  Script("<Left><Left><Left><F2>");
  Then([this] { EXPECT_EQ(HighlightedMonth(), 10); });
  // Esc after a move keeps the stored October, even though the highlight had moved.
  Script("<Up><Esc>");
  StartMonthScreen(ThePlan());
  EXPECT_EQ(ThePlan().StartMonth, 10);
  // Rows 1 to 23 must match their contents from before the screen ran; the status row is checked
  // separately because the screen blanks it on leaving.
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(Row(row), before.substr((row - 1) * 160, 80));
  EXPECT_EQ(StatusLine(), std::string(75, ' '));

  Script("<Down><Right><Right><Right><Enter>");  // October -> February -> May
  StartMonthScreen(ThePlan());
  EXPECT_EQ(ThePlan().StartMonth, 5);
}

// Plan 1 is highlighted on opening. Pressing 1 or 2 selects that plan directly, and Left and Right
// switch between the two. Up and Down do nothing. The text to the left describes the highlighted
// plan.
TEST_F(SettingsScreensTest, PlanChooserLayoutAndToggles) {
  Then([this] {
    EXPECT_EQ(TextAt(10, 13, 56), std::string("Pledge Money Used Immediately    ") + "    " +
                                      " Plan 1 " + "   " + " Plan 2 ")
        << Screen();
    EXPECT_EQ(TextAt(8, 12, 1), "\xDA");
    EXPECT_EQ(Attr(8, 12), Colour(12, 4));
    EXPECT_EQ(Attr(10, 13), Colour(15, 4));
    EXPECT_EQ(HighlightedPlan(), 1);
    ExpectPrompt("Use Arrow Keys or Press 1 or 2     <Enter> Accept    <Esc> No Change");
  });
  Script("1");
  Then([this] { EXPECT_EQ(HighlightedPlan(), 1) << "1 on plan 1 does nothing"; });
  Script("2");
  Then([this] {
    EXPECT_EQ(HighlightedPlan(), 2);
    EXPECT_EQ(TextAt(10, 13, 33), "Pledge Money Deferred By 1 Month ");
  });
  Script("2<Up><Down>");
  Then([this] { EXPECT_EQ(HighlightedPlan(), 2) << "2 on plan 2, Up and Down do nothing"; });
  Script("<Left>");
  Then([this] {
    EXPECT_EQ(HighlightedPlan(), 1);
    EXPECT_EQ(TextAt(10, 13, 33), "Pledge Money Used Immediately    ");
  });
  // Right moves the highlight to plan 2, but Esc leaves without storing it.
  Script("<Right><Esc>");
  PlanChooser(ThePlan());
  EXPECT_EQ(ThePlan().LiquidationPlan, 1) << "Esc keeps the stored plan";
  EXPECT_EQ(StatusLine(), std::string(75, ' '));

  const struct {
    int start;
    const char* keys;
    int stored;
  } cases[] = {{1, "2<Enter>", 2}, {1, "<Right><Enter>", 2}, {2, "1<Enter>", 1},
               {2, "<Left><Left><Enter>", 2}, {2, "2<Esc>", 2}, {1, "2<Esc>", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ThePlan().LiquidationPlan = static_cast<uint8_t>(c.start);
    Script(c.keys);
    PlanChooser(ThePlan());
    EXPECT_EQ(ThePlan().LiquidationPlan, c.stored);
  }
}

// The stored 250 is offered as the field's text, left-aligned in a 12-cell field that runs from
// column 45 to column 56.
TEST_F(SettingsScreensTest, PledgeMoneyLayout) {
  ThePlan().PledgeMoney = 250;
  Then([this] {
    EXPECT_EQ(TextAt(18, 12, 27), " Enter Pledge Money....... ") << Screen();
    EXPECT_EQ(Attr(18, 12), Colour(0, 7));
    EXPECT_EQ(TextAt(45, 12, 12), "250         ");
    EXPECT_EQ(Attr(45, 12), Colour(15, 4));
    EXPECT_EQ(Attr(56, 12), Colour(15, 4));
    EXPECT_EQ(TextAt(16, 11, 1), "\xDA");
    EXPECT_EQ(Attr(16, 11), Colour(1, 7));
    ExpectPrompt("Input a number    <Enter> Accept   <Esc> No Change    <F2> Whoops");
  });
  Script("<Esc>");
  PledgeMoneyScreen(ThePlan());
  // Reads back the cursor shape the screen left behind on exit.
  uint8_t start = 0, end = 0;
  machine.CursorShape(start, end);
  EXPECT_EQ(start, 0x20);
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
}

TEST_F(SettingsScreensTest, PledgeMoneyChecksAndEndings) {
  struct Case {
    const char* name;
    const char* keys;
    const char* message;  // nullptr: no box
    Money stored;
  };
  // `message` set means the amount is refused with that box. Esc, F7 and F2-then-Enter all end
  // with the starting 40 unchanged. A blank field stores 0, and 99999.99 is the largest amount
  // accepted.
  const Case cases[] = {
      {"Enter stores", "<F6>300.5<Enter>", nullptr, 300.5},
      {"largest amount", "<F6>99999.99<Enter>", nullptr, 99999.99},
      {"zero", "<F6>0<Enter>", nullptr, 0},
      {"blank reads as zero", "<F6><Enter>", nullptr, 0},
      {"Esc keeps the old amount", "<F6>123<Esc>", nullptr, 40},
      {"F7 leaves without storing", "<F6>123<F7>", nullptr, 40},
      {"F2 then Enter keeps the old amount", "<F6>123<F2><Enter>", nullptr, 40},
      {"negative", "<F6>-5<Enter>",
       " Plegde Money can not be a negative number     Press <Esc> ", 40},
      {"over the limit", "<F6>100000<Enter>",
       " Plegde Money must be less than or equal to $99,999.99     Press <Esc> ", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset on every case, so 40 is the value each refused or abandoned entry must keep.
    ThePlan().PledgeMoney = 40;
    Script(c.keys);
    // After a refusal, the box is closed with Esc. The field then offers the stored 40 again, and
    // a second Esc leaves the screen.
    if (c.message != nullptr) {
      Then([&] { ExpectAlert(c.message); });
      Script("<Esc>");
      Then([this] {
        ExpectNoAlert();
        EXPECT_EQ(TextAt(45, 12, 12), "40          ") << "the stored amount is offered again";
        EXPECT_EQ(Attr(45, 12), Colour(15, 4));
      });
      Script("<Esc>");
    }
    PledgeMoneyScreen(ThePlan());
    // Compared as doubles, because amounts like 300.5 and 99999.99 pass through parsing.
    EXPECT_DOUBLE_EQ(ThePlan().PledgeMoney, c.stored);
    EXPECT_TRUE(PlanInvariantsHold(ThePlan()));
    EXPECT_TRUE(machine.ScriptDone());
  }
}

}  // namespace
