/*
 * Runs the creditor list view once per case: a key script drives one sub-screen, then a single
 * checkpoint inspects the plan and the view. Each case first resets the plan to start month 3 and
 * a pledge of 12345.67 and adds its count of creditors. After the checkpoint, a final Esc closes
 * the view, and the script must be fully consumed. The checks cover four things: the bar's record,
 * the key line on the status row, a case-specific probe of the changed text, and a spot inside the
 * table that shows the view redrew itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "entry/creditor_list_view.h"
#include "list_view_fixture.h"

namespace {

// The status line shown when the view opens; `<AltF1>` switches to the second line, and each
// sub-screen must restore whichever line was showing.
const std::string kFirstKeyLine =
    "Use arrow keys  <Enter> Update   <F5> Add   <F9> Delete   <Esc> When done  ";
const std::string kSecondKeyLine =
    "<Alt><F1> Toggle help message    <F2> Month    <F3> Plan    <F4> Pledge    ";

// Each screen the view starts changes the plan; the view shows the change, keeps the bar on
// its record and puts back the key line it had.
TEST_F(ListViewTest, SubScreensChangeThePlanAndTheViewShowsIt) {
  // `count` is how many creditors are stored before the view opens, `bar` is the record the bar
  // must sit on afterwards, and `key_line` is the status line expected at the checkpoint.
  struct Case {
    const char* name;
    int count;
    const char* keys;  // from opening the view up to its checkpoint
    int bar;
    const std::string* key_line;
    // Case-specific checks; they run inside the checkpoint, except in the 30-creditor case, where
    // they run while the limit box is still on screen.
    std::function<void()> check;
  };
  // Records are laid out two per row: record 1 at column 3 and record 2 at column 42 on row 8,
  // record 3 at column 3 on row 9, and so on. So `<Right>` moves from 1 to 2, and `<Down>` moves
  // from 1 to 3.
  const Case cases[] = {
      {"Enter updates the selected record", 3, "<Right><Enter><Tab><Tab><F6>2500<F7>", 2,
       &kFirstKeyLine,
       [this] {
         EXPECT_EQ(ThePlan().Creditors[2].Balance, 2500);
         // Record 2's cell at column 42 shows the name, rate, new balance and payment in their
         // fixed widths.
         EXPECT_EQ(TextAt(42, 8, 37), NameOf(2) + "  " " 2.00" " " " 2500.00" " " "   40.00");
       }},
      {"Esc in the update form leaves the record", 3, "<Enter><F6>ZZZ<Enter><Esc>", 1,
       &kFirstKeyLine,
       [this] { EXPECT_EQ(TextAt(3, 8, 12), NameOf(1)); }},
      {"F5 adds a creditor in the next cell", 3,
       "<Down><AltF1><F5>New<Enter>10<Enter>500<Enter>20<Enter><Esc>", 3, &kSecondKeyLine,
       [this] {
         EXPECT_EQ(ThePlan().CreditorCount, 4);
         // With the bar on record 3, the fourth record is added in the next cell, column 42 of row
         // 9; column 3 of row 10, where a fifth record would go, stays blank.
         EXPECT_EQ(TextAt(42, 9, 37), "New         " "  " "10.00" " " "  500.00" " " "   20.00");
         EXPECT_EQ(TextAt(3, 10, 37), std::string(37, ' '));
       }},
      {"F5 on a full table only shows the limit", 30, "<F5>", 1, &kFirstKeyLine,
       [this] {
         const std::string message = " You have already reached the maximum of 30     Press <Esc> ";
         // The 60-character message is centred on column 40, so it starts at column 10.
         EXPECT_EQ(TextAt(40 - 30, 5, 60), message);
       }},
      {"F2 changes the start month", 1, "<AltF1><F2><Right><Enter>", 1, &kSecondKeyLine,
       [this] {
         // Start month 3 plus one `<Right>` gives April, stored as 4 and shown in the panel.
         EXPECT_EQ(ThePlan().StartMonth, 4);
         EXPECT_EQ(TextAt(38, 4, 11), " April     ");
       }},
      {"F3 changes the plan", 2, "<Right><F3>2<Enter>", 2, &kFirstKeyLine,
       [this] { EXPECT_EQ(TextAt(9, 4, 13), " 2 Deferred  "); }},
      {"F4 changes the pledge money and the panel shrinks", 2, "<F4><F6>5<Enter>", 1,
       &kFirstKeyLine,
       [this] {
         EXPECT_EQ(ThePlan().PledgeMoney, 5);
         // The pledge drops from 12345.67 to 5, so the panel's text is shorter and the freed cells
         // on its left are blank.
         EXPECT_EQ(TextAt(49, 4, 29), std::string(10, ' ') + "Pledge Money  5.00 ");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from an empty plan, so counts and values from an earlier case cannot leak
    // into it.
    ThePlan() = Plan{};
    ThePlan().StartMonth = 3;
    ThePlan().PledgeMoney = 12345.67;
    AddCreditors(c.count);
    Script(c.keys);
    if (c.count == 30) {  // the limit box waits for Esc before the view has the key again
      // The case is captured by copy because the checkpoint runs later, while the view is handling
      // keys.
      Then([this, c] { c.check(); });
      Script("<Esc>");
    }
    Then([this, c] {
      EXPECT_EQ(BarRecord(), c.bar) << Screen();
      EXPECT_EQ(StatusLine(), *c.key_line);
      if (c.count != 30) c.check();
      // A fixed spot inside the table is checked so that a sub-screen which leaves its box behind
      // shows up as a failure.
      EXPECT_EQ(TextAt(40, 12, 2), "\xB3\xB3") << "the table is still there";
    });
    Script("<Esc>");
    // The view runs the whole queued script: the case's keys, the checkpoints, and the final Esc
    // that returns here.
    CreditorListView(ThePlan());
    EXPECT_TRUE(machine.ScriptDone());
  }
}

}  // namespace
