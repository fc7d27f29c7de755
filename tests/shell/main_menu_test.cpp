/*
 * Drives the planner from its title screen through the main menu with the headless machine's key
 * script. A test queues keys and Then checks, which run when the program next waits for a key, and
 * most runs end by typing 9, the Quit item's key, so that RunPlanner returns 0. The bar's item is
 * read from row colours, since the item texts never change. LastMenuItem outlives a run and is set
 * back to 1 before each one, because the bar is expected to start there. ResetPlan and
 * ShowFileName are also called directly on the shared plan.
 */
#include <gtest/gtest.h>

#include "shell/main_menu.h"
#include "shell/frame.h"
#include "plan/new_plan.h"
#include "plan/plan.h"
#include "plan/status_line.h"
#include "shell/planner.h"
#include "files/temp_directory.h"
#include "support/headless_test.h"
#include "tui/screen.h"

namespace {

// With kBarWidth, the bar covers columns 19 to 61 on row 8 plus the item, so item 1 is on row 9
// and item 9 on row 17.
constexpr int kBarLeft = 19;  // the bar starts one column left of the item texts
constexpr int kBarWidth = 43;

class MainMenuTest : public HeadlessTest {
 protected:
  MainMenuTest() { LastMenuItem = 1; }

  // The item under the bar, found from the colours of its row; 0 when no row has the bar.
  int BarItem() const {
    int found = 0;
    for (int item = 1; item <= 9; ++item) {
      // A second highlighted row turns found into -1, so a doubled bar never matches any item.
      if (Attr(kBarLeft, 8 + item) == Colour(14, 5)) found = found == 0 ? item : -1;
    }
    return found;
  }
  void ExpectBarOn(int item) {
    Then([this, item] {
      EXPECT_EQ(BarItem(), item) << Screen();
      EXPECT_EQ(Attr(kBarLeft + kBarWidth - 1, 8 + item), Colour(14, 5));
      EXPECT_EQ(Attr(kBarLeft + kBarWidth, 8 + item), Colour(9, 1)) << "the bar ends at column 61";
    });
  }
  std::string StatusLine() const { return TextAt(4, 24, 75); }
};

TEST_F(MainMenuTest, FrameAndMenuAtStartUp) {
  PressKeyAtTitle();
  Then([this] {
    EXPECT_EQ(TextAt(11, 2, 8), "????????");
    EXPECT_EQ(Attr(11, 2), Colour(14, 0));
    EXPECT_EQ(TextAt(4, 2, 5), "File:");
    EXPECT_EQ(TextAt(63, 2, 5), "Time:");
    // The top edge fills all 80 cells: a blank, a corner, 17 line cells, a break at column 20, 40
    // line cells, a break at 61, 17 line cells, a corner and a blank.
    EXPECT_EQ(Row(1), " \xDA" + std::string(17, '\xC4') + "\xC2" + std::string(40, '\xC4') +
                          "\xC2" + std::string(17, '\xC4') + "\xBF ");
    EXPECT_EQ(Row(3).substr(1, 3), "\xC3\xC4\xC4");
    // Index 19 is column 20, directly below the top edge's first break.
    EXPECT_EQ(Row(3)[19], '\xC1');
    EXPECT_EQ(Row(25), " \xC0" + std::string(76, '\xC4') + "\xD9 ");
    EXPECT_EQ(Attr(2, 1), Colour(4, 0));
    EXPECT_EQ(TextAt(30, 21, 21), " Press <F1> for Help ");
    EXPECT_EQ(Attr(37, 21), Colour(15, 0));
    EXPECT_EQ(Attr(36, 21), Colour(14, 0));
    EXPECT_EQ(Attr(68, 2), Colour(14, 0));
    EXPECT_EQ(TextAt(35, 8, 11), " Main Menu ");
    EXPECT_EQ(TextAt(20, 9, 23), " [1] Choose Start Month");
    EXPECT_EQ(TextAt(20, 17, 17), " [Q] Quit Program");
    EXPECT_EQ(Attr(20, 10), Colour(15, 1));
    EXPECT_EQ(Attr(18, 9), Colour(9, 1));  // the frame's left line
    EXPECT_EQ(TextAt(13, 24, 56), "The month you put your debt liquidation plan into action");
    EXPECT_EQ(Attr(13, 24), Colour(7, 0));
    EXPECT_EQ(BarItem(), 1) << Screen();
    uint8_t start = 0, end = 0;
    machine.CursorShape(start, end);
    EXPECT_EQ(start, 0x20) << "the cursor is hidden";
  });
  Type("9");
  EXPECT_EQ(RunPlanner(), 0);
}

// Esc, q and Q move the bar to Quit without quitting; typing 9 afterwards quits from wherever the
// bar stands.
TEST_F(MainMenuTest, BarMovesWrapAndQuitKeys) {
  struct Case {
    const char* name;
    std::vector<platform::KeyCode> keys;
    int bar;
  };
  const platform::KeyCode up = platform::ExtendedKey(keys::kUp);
  const platform::KeyCode down = platform::ExtendedKey(keys::kDown);
  const Case cases[] = {
      {"Down moves one item", {down}, 2},
      {"Up on item 1 wraps to 9", {up}, 9},
      {"Down on item 9 wraps to 1", {up, down}, 1},
      {"Esc only moves to 9", {platform::KeyOfCharacter(27)}, 9},
      {"q only moves to 9", {platform::KeyOfCharacter('q')}, 9},
      {"Q only moves to 9", {platform::KeyOfCharacter('Q')}, 9},
      {"x does nothing", {platform::KeyOfCharacter('x')}, 1},
      {"the help page (F1, closed by Esc) leaves the bar",
       {platform::ExtendedKey(keys::kF1), platform::KeyOfCharacter(27)}, 1},
      {"other extended keys are ignored", {platform::ExtendedKey(keys::kPgDn)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LastMenuItem = 1;
    PressKeyAtTitle();
    // The keys follow the title key in the script, and ScriptDone afterwards shows that the menu
    // used every one of them.
    for (const platform::KeyCode& key : c.keys) machine.Key(key);
    ExpectBarOn(c.bar);
    Type("9");
    EXPECT_EQ(RunPlanner(), 0);
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(MainMenuTest, QuitDescriptionAndEnterQuits) {
  PressKeyAtTitle();
  Esc();
  Then([this] {
    EXPECT_NE(StatusLine().find("Quit the Debt Liquidation Program"), std::string::npos)
        << Screen();
  });
  Enter();
  EXPECT_EQ(RunPlanner(), 0);
}

// Why a plan file was not read stays on the status line when File Options returns, until the
// next key brings the description back.
TEST_F(MainMenuTest, AScreensNoticeStaysUntilTheNextKey) {
  TemporaryDirectory directory;
  // The file is present, so the notice reports the failed open rather than a missing file.
  TemporaryDirectory::WriteBytes("BUDGET.TQL", {1, 2, 3});
  machine.FailFileCall(platform::FileCall::kOpen, platform::kIoAccessDenied);
  PressKeyAtTitle();
  Type("8l");
  Enter();
  Then([this] {
    // Both status texts are padded to the 75 columns StatusLine reads from column 4: 16 + 41 + 18
    // here and 17 + 40 + 18 below.
    EXPECT_EQ(StatusLine(), std::string(16, ' ') + "Cannot read BUDGET.TQL: permission denied" +
                                std::string(18, ' '))
        << Screen();
  });
  // x is not a menu key, yet it is enough to end the notice.
  Type("x");
  Then([this] {
    EXPECT_EQ(StatusLine(), std::string(17, ' ') + "Saves/Loads a debt liquidation work file" +
                                std::string(18, ' '))
        << Screen();
  });
  Type("9");
  EXPECT_EQ(RunPlanner(), 0);
}

TEST_F(MainMenuTest, HotKeysRunTheirItemAndTheBarStays) {
  // Each screen closes on Esc (with an empty plan, [5] shows a notice that Esc closes); the bar
  // then stays on the item that ran.
  const struct {
    char key;
    int item;
  } cases[] = {{'c', 1}, {'C', 1}, {'s', 2}, {'I', 3}, {'e', 4}, {'u', 5}, {'d', 6}, {'5', 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.key));
    LastMenuItem = 1;
    PressKeyAtTitle();
    Type(std::string(1, c.key));
    Esc();
    ExpectBarOn(c.item);
    Type("9");
    EXPECT_EQ(RunPlanner(), 0);
    // Quitting through 9 leaves LastMenuItem at 9, where the next run's bar would start.
    EXPECT_EQ(LastMenuItem, 9);
  }
}

TEST_F(MainMenuTest, ExitLeavesABlankScreenInTheStartColoursAndAVisibleCursor) {
  const uint8_t start_colour = Colour(14, 1);
  // The colour in force before the run is what the exit clears the whole screen to, replacing the
  // 7-on-0 text written below.
  platform::SetTextAttr(start_colour);
  tui::WriteAt(1, 1, 7, 0, "shell prompt $");
  PressKeyAtTitle();
  Type("9");
  EXPECT_EQ(RunPlanner(), 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(Row(row), std::string(80, ' ')) << "the whole screen is cleared at exit" << Screen();
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(Attr(column, row), start_colour) << "column " << column << ", row " << row;
    }
  }
  EXPECT_EQ(platform::TextAttr(), start_colour);
  EXPECT_EQ(platform::WindowMin(), 0);
  EXPECT_EQ(platform::WindowMax(), (24 << 8) | 79) << "the text window is the whole screen";
  uint8_t start = 0, end = 0;
  machine.CursorShape(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 7);
}

TEST_F(MainMenuTest, ResetPlanStartsInTheMonthAfterToday) {
  const struct {
    int month, start;
  } cases[] = {{12, 1}, {1, 2}, {6, 7}, {11, 12}};
  for (const auto& c : cases) {
    machine.SetNow({2026, c.month, 15, 10, 0, 0});
    ThePlan().CreditorCount = 3;
    ThePlan().Creditors[2].CreditorName = "OLD";
    ThePlan().CurrentFileName = "budget";
    ThePlan().PayoffStrategy = kQuickElimination;
    // Besides the start month, ResetPlan must clear the creditors, strategy, plan choice and file
    // name, and redraw the name in the frame.
    ResetPlan(ThePlan());
    EXPECT_EQ(ThePlan().StartMonth, c.start);
    EXPECT_EQ(ThePlan().CreditorCount, 0);
    EXPECT_TRUE(ThePlan().Creditors[2].CreditorName.Empty());
    EXPECT_EQ(ThePlan().PayoffStrategy, kHighestRate);
    EXPECT_EQ(ThePlan().LiquidationPlan, 1);
    EXPECT_EQ(ThePlan().CurrentFileName.View(), "????????");
    EXPECT_EQ(TextAt(11, 2, 8), "????????");
  }
}

TEST_F(MainMenuTest, ShowFileNameUpperCasesInPlace) {
  ThePlan().CurrentFileName = "budget";
  ShowFileName(ThePlan());
  EXPECT_EQ(ThePlan().CurrentFileName.View(), "BUDGET");
  // The name is padded with blanks to the 8 columns of the frame's file field.
  EXPECT_EQ(TextAt(11, 2, 8), "BUDGET  ");
}

TEST_F(MainMenuTest, WaitingAfterTheScriptFailsClearly) {
  PressKeyAtTitle();
  try {
    // With no key after the title the script runs out, and ScriptExhausted is thrown instead of
    // the test waiting forever.
    RunPlanner();
    FAIL() << "the planner should have run out of keys";
  } catch (const platform::ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("after the key script had ended"), std::string::npos);
  }
}

}  // namespace
