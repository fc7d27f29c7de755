// The pick pop-ups on the monochrome display, read back through the terminal emulator: the
// highlight bar differs from the pop-up's other items in something a terminal always shows
// (reverse video, underline, blink), never in bold alone.
#include <string>
#include <vector>

#include "e2e/planner_fixture.h"

namespace {

class MonochromePopupTest : public e2e::PlannerTerminalTest {
 protected:
  MonochromePopupTest() { terminal.SetEnvironment("NO_COLOR", "1"); }

  // The main menu's line under a closed pop-up is back.
  bool MenuLineBack(int row, const std::string& text) {
    return terminal.WaitUntil(
        [&] { return terminal.RowText(row).find(text) != std::string::npos; });
  }

  static bool DiffersBeyondBold(const e2e::CellLook& a, const e2e::CellLook& b) {
    return a.reverse != b.reverse || a.underline != b.underline || a.blink != b.blink;
  }

  // The one item, of cells given by their column and row, that differs from all the others in
  // more than bold; -1 when none or more than one does.
  int Bar(const std::vector<std::pair<int, int>>& items) const {
    int bar = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const e2e::CellLook look = terminal.LookAt(items[i].first, items[i].second);
      int unlike = 0;
      for (std::size_t j = 0; j < items.size(); ++j) {
        if (j != i && DiffersBeyondBold(look, terminal.LookAt(items[j].first, items[j].second))) {
          ++unlike;
        }
      }
      if (unlike == static_cast<int>(items.size()) - 1) {
        if (bar >= 0) return -1;
        bar = static_cast<int>(i);
      }
    }
    return bar;
  }
};

// The second cell of each month of the 4 x 3 grid from column 18 of row 11, 11 columns apart.
std::vector<std::pair<int, int>> MonthCells() {
  std::vector<std::pair<int, int>> cells;
  for (int month = 0; month < 12; ++month) cells.push_back({19 + 11 * (month % 4), 11 + month / 4});
  return cells;
}

TEST_F(MonochromePopupTest, TheBarsOfTheMonthGridAndTheChoosersStandOutWithoutBold) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();

  terminal.Send("1");
  ASSERT_TRUE(WaitFor(18, 11, " January")) << terminal.Dump();
  const int month = Bar(MonthCells());
  ASSERT_GE(month, 0) << terminal.Dump();
  terminal.Send(e2e::xterm::kRight);
  ASSERT_TRUE(terminal.WaitUntil([&] { return Bar(MonthCells()) == (month + 1) % 12; }))
      << "the bar moved to the next month, still told apart" << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return MenuShown(); })) << terminal.Dump();

  // The liquidation plan: " Plan 1 " at column 47 and " Plan 2 " at column 58 of row 13, the
  // plan's text from column 10. Of the two labels only the bar differs from that text.
  terminal.Send("2");
  ASSERT_TRUE(WaitFor(47, 13, " Plan 1 ")) << terminal.Dump();
  const e2e::CellLook text = terminal.LookAt(15, 13);
  EXPECT_NE(DiffersBeyondBold(terminal.LookAt(48, 13), text),
            DiffersBeyondBold(terminal.LookAt(59, 13), text))
      << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(MenuLineBack(13, "[5] Update/View")) << terminal.Dump();

  // The strategy chooser: three lines from row 12, the texts from column 23.
  terminal.Send("6");
  ASSERT_TRUE(WaitFor(23, 12, " Highest Annual Percentage Rate ")) << terminal.Dump();
  const std::vector<std::pair<int, int>> lines = {{30, 12}, {30, 13}, {30, 14}};
  const int line = Bar(lines);
  ASSERT_GE(line, 0) << terminal.Dump();
  terminal.Send(e2e::xterm::kDown);
  ASSERT_TRUE(terminal.WaitUntil([&] { return Bar(lines) == (line + 1) % 3; })) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(MenuLineBack(12, "[4] Enter Creditor")) << terminal.Dump();

  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
