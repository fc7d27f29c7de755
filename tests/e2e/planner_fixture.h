// A fixture for end-to-end tests of the planner: a shell's screen before it starts, the way to
// the main menu, the menu bar read from the screen's colours, and the check that the terminal
// was given back as it was.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/pty_terminal.h"

namespace e2e {

inline int Colour(int foreground, int background) { return foreground + 16 * background; }

class PlannerTerminalTest : public ::testing::Test {
 protected:
  static constexpr int kBarLeft = 19;
  static constexpr int kBarRight = 61;
  static constexpr int kMenuTop = 9;

  explicit PlannerTerminalTest(int columns = 80, int rows = 25) : terminal(columns, rows) {}

  // Starts the planner below a shell's screen; false when it could not be started.
  bool StartPlanner(const std::string& term = "xterm-256color") {
    terminal.ShowBefore("user@host:~$ make run\r\nbuilding... done\r\n");
    before = terminal.Rows();
    return terminal.Start(PLANNER_PATH, term);
  }
  bool Shows(int column, int row, const std::string& text) const {
    return terminal.TextAt(column, row, static_cast<int>(text.size())) == text;
  }
  bool MenuShown() const {
    return Shows(20, kMenuTop + 8, " [Q] Quit Program") &&
           Shows(13, 24, "The month you put your debt liquidation plan into action");
  }
  // A title picture, when there is one, stays until a key is pressed; the menu ignores a
  // blank, so pressing one until the menu shows is safe.
  bool ReachMainMenu() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (terminal.WaitUntil([this] { return MenuShown(); }, 1000)) return true;
      terminal.Send(" ");
    }
    return false;
  }
  // The item under the bar, from the colours of the rows; 0 when no single row has it.
  int BarItem() const {
    int found = 0;
    for (int item = 1; item <= 9; ++item) {
      if (terminal.AttributeAt(kBarLeft, kMenuTop + item - 1) == Colour(14, 5)) {
        found = found == 0 ? item : -1;
      }
    }
    return found > 0 ? found : 0;
  }
  bool BarOn(int item) const {
    return BarItem() == item &&
           terminal.AttributeAt(kBarRight, kMenuTop + item - 1) == Colour(14, 5);
  }
  bool ScreenAsBefore() const { return terminal.Rows() == before; }
  // After the program: the shell's screen as it was, a visible cursor, the line settings back.
  void ExpectTerminalGivenBack() {
    EXPECT_EQ(terminal.Rows(), before) << terminal.Dump();
    EXPECT_TRUE(terminal.CursorVisible());
    EXPECT_FALSE(terminal.AlternateScreen());
    EXPECT_TRUE(SameLineModes(terminal.LineModes(), terminal.LineModesBefore()))
        << "cooked mode, echo and the control keys are back";
    EXPECT_EQ(terminal.AttributeAt(1, 1), kDefaultColours) << "no leftover colours";
  }

  PtyTerminal terminal;
  std::vector<std::string> before;
};

}  // namespace e2e
