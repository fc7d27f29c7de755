// The planner in a real terminal emulator: what the user sees and types, start to exit.
#include <gtest/gtest.h>

#include <string>

#include "e2e/planner_fixture.h"

namespace {

using e2e::Colour;

// The fixture adds nothing of its own: every helper and constant comes from PlannerTerminalTest.
class PlannerE2eTest : public e2e::PlannerTerminalTest {};

TEST_F(PlannerE2eTest, FrameMenuBarMoveAndQuitLeaveTheTerminalAsItWas) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  // The program takes over the alternate screen and hides the cursor. ExpectTerminalGivenBack
  // checks that both are restored after exit.
  EXPECT_TRUE(terminal.AlternateScreen());
  EXPECT_FALSE(terminal.CursorVisible());
  // TextAt maps cells back to code page 437 bytes, so the frame is compared as those bytes. The
  // top row is 2 blanks + 2 corners + 2 joints + 17 + 40 + 17 = 80 columns.
  const std::string line17(17, '\xC4'), line40(40, '\xC4');
  EXPECT_EQ(terminal.RowText(1), " \xDA" + line17 + "\xC2" + line40 + "\xC2" + line17 + "\xBF ");
  // The bottom row is 2 blanks + 2 corners + 76 = 80 columns.
  EXPECT_EQ(terminal.RowText(25), " \xC0" + std::string(76, '\xC4') + "\xD9 ");
  // Colour(4, 0) is 4 + 16 * 0 = 4. Colour(14, 1) further down is 14 + 16 = 30.
  EXPECT_EQ(terminal.AttributeAt(2, 1), Colour(4, 0));
  EXPECT_EQ(terminal.TextAt(4, 2, 5), "File:");
  EXPECT_EQ(terminal.AttributeAt(4, 2), Colour(15, 0));
  EXPECT_EQ(terminal.TextAt(11, 2, 8), "????????");
  EXPECT_EQ(terminal.AttributeAt(11, 2), Colour(14, 0));
  EXPECT_EQ(terminal.TextAt(35, 8, 11), " Main Menu ");
  EXPECT_EQ(terminal.AttributeAt(35, 8), Colour(14, 1));
  EXPECT_EQ(terminal.TextAt(18, 9, 1), "\xB3");
  EXPECT_EQ(terminal.AttributeAt(18, 9), Colour(9, 1));
  EXPECT_EQ(terminal.TextAt(20, 9, 23), " [1] Choose Start Month");
  EXPECT_EQ(terminal.AttributeAt(20, 10), Colour(15, 1));
  // BarOn(1) requires the bar colour on exactly one item row, at both column 19 and column 61.
  EXPECT_TRUE(BarOn(1)) << terminal.Dump();
  EXPECT_EQ(terminal.AttributeAt(13, 24), Colour(7, 0));

  terminal.Send(e2e::xterm::kDown);
  ASSERT_TRUE(terminal.WaitUntil([this] { return BarOn(2); })) << terminal.Dump();
  EXPECT_EQ(terminal.AttributeAt(kBarLeft, kMenuTop), Colour(15, 1)) << "the old row loses the bar";
  EXPECT_TRUE(terminal.WaitUntil([this] {
    return Shows(17, 24, "Select a liquidation plan that fits your budget");
  })) << terminal.Dump();

  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

TEST_F(PlannerE2eTest, KeysArriveAsTheTerminalSendsThem) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  struct Step {
    const char* what;
    const char* bytes;
    int bar;
  };
  // The steps run in order, and each starts where the previous one left the bar. The last three
  // steps therefore expect the bar to stay on item 9.
  const Step steps[] = {
      {"Up wraps to the last item", e2e::xterm::kUp, 9},
      {"Down in application cursor mode wraps back", "\x1BOB", 1},
      {"a lone Esc moves the bar to Quit", e2e::xterm::kEsc, 9},
      {"keys the menu ignores (F1 opens help, so F5 stands in)", "\x1B[1;5A" "x\x1B[15~", 9},
      {"Home, typed as a function key number, is ignored", "\x1B[1~", 9},
  };
  for (const Step& step : steps) {
    terminal.Send(step.bytes);
    EXPECT_TRUE(terminal.WaitUntil([&] { return BarOn(step.bar); }))
        << step.what << terminal.Dump();
  }
  // The bar is on item 9, Quit, so Enter ends the program.
  terminal.Send(e2e::xterm::kEnter);
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

}  // namespace
