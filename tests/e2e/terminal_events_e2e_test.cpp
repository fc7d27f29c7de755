// What the terminal does to a running planner besides sending keys: Ctrl-C typed as a key, the
// window resized while it is large enough, and the line hung up.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "e2e/planner_fixture.h"
#include "e2e/process_figures.h"

namespace {

class TerminalEventsTest : public e2e::PlannerTerminalTest {
 protected:
  // A window larger than the page, which shows in its middle.
  TerminalEventsTest() : PlannerTerminalTest(100, 30) { PageMargins(10, 2); }
};

TEST_F(TerminalEventsTest, CtrlCIsAKeyTheMenuIgnoresNotAnInterrupt) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("\x03");
  terminal.Send(e2e::xterm::kDown);
  ASSERT_TRUE(terminal.WaitUntil([this] { return BarOn(2); }))
      << "the program read on after Ctrl-C" << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

TEST_F(TerminalEventsTest, AResizeBetweenTwoLargeSizesRedrawsTheWholeScreen) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send(e2e::xterm::kDown);
  ASSERT_TRUE(terminal.WaitUntil([this] { return BarOn(2); })) << terminal.Dump();
  const struct {
    int columns, rows, left_margin, top_margin;
  } sizes[] = {{132, 43, 26, 9}, {81, 26, 0, 0}};
  for (const auto& size : sizes) {
    terminal.ResizeBlanking(size.columns, size.rows);
    PageMargins(size.left_margin, size.top_margin);
    EXPECT_TRUE(terminal.WaitUntil([this] {
      return Shows(2, 1, "\xDA") && Shows(4, 2, "File:") && Shows(20, 17, " [Q] Quit Program") &&
             BarOn(2) && Shows(17, 24, "Select a liquidation plan that fits your budget");
    })) << size.columns << "x" << size.rows << terminal.Dump();
  }
  terminal.Send(e2e::xterm::kDown);
  EXPECT_TRUE(terminal.WaitUntil([this] { return BarOn(3); })) << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_TRUE(e2e::SameLineModes(terminal.LineModes(), terminal.LineModesBefore()));
  EXPECT_FALSE(terminal.AlternateScreen());
}

// The page sits in the middle of a larger window with blank cells around it, and moves when the
// window changes size; the terminal keeps its old picture on a resize, so the move must clear it.
TEST_F(TerminalEventsTest, ThePageIsCentredAndFollowsAResize) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  EXPECT_EQ(terminal.TextAt(12, 3, 1), "\xDA") << "the frame's corner" << terminal.Dump();
  for (int row = 1; row <= 30; ++row) {
    for (int column = 1; column <= 100; ++column) {
      if (row >= 3 && row <= 27 && column >= 11 && column <= 90) continue;  // the page
      ASSERT_EQ(terminal.TextAt(column, row, 1), " ") << "column " << column << " row " << row;
      ASSERT_EQ(terminal.AttributeAt(column, row), e2e::kDefaultColours)
          << "column " << column << " row " << row;
    }
  }
  terminal.Resize(80, 25);
  PageMargins(0, 0);
  EXPECT_TRUE(terminal.WaitUntil([this] {
    return terminal.TextAt(2, 1, 1) == "\xDA" && MenuShown() && BarOn(1);
  })) << terminal.Dump();
  terminal.Send(e2e::xterm::kDown);
  EXPECT_TRUE(terminal.WaitUntil([this] { return BarOn(2); })) << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

// Whether the hang-up signal ends it or, ignored, its next read finds the line gone, the
// program ends at once instead of spinning on a terminal that answers every wait at once.
TEST_F(TerminalEventsTest, AHangUpEndsTheProgram) {
  const struct {
    const char* what;
    bool ignore_hang_ups;
    int exit_status;
  } cases[] = {
      {"the hang-up signal", false, 128 + SIGHUP},
      {"nohup: the read that finds the line gone", true, 1},
  };
  for (const auto& c : cases) {
    e2e::PtyTerminal line(80, 25);
    if (c.ignore_hang_ups) line.IgnoreHangUps();
    ASSERT_TRUE(line.Start(PLANNER_PATH)) << c.what;
    bool menu = false;
    for (int attempt = 0; attempt < 5 && !menu; ++attempt) {
      line.Send(" ");  // past the title picture; the menu ignores a blank
      menu = line.WaitUntil([&] { return line.TextAt(20, kMenuTop + 8, 17) == " [Q] Quit Program"; },
                            1000);
    }
    ASSERT_TRUE(menu) << c.what << line.Dump();
    // Just after the clock's tick the program has a whole second with nothing to write, so only
    // noticing the hang-up where it waits for keys can end it at once.
    const std::string time = line.TextAt(70, 2, 8);
    ASSERT_TRUE(line.WaitUntil([&] { return line.TextAt(70, 2, 8) != time; }, 1500)) << c.what;
    const pid_t program = line.ProgramPid();
    const long long cpu_before = e2e::CpuNanoseconds(program);
    long long cpu_last = cpu_before;
    line.HangUp();
    EXPECT_TRUE(e2e::WaitForProcessEnd(program, e2e::kDefaultTimeoutMs, cpu_last))
        << c.what << ": the program is still running";
    EXPECT_EQ(line.WaitForExit(), c.exit_status) << c.what;
    EXPECT_LT((cpu_last - cpu_before) / 1e6, 50.0) << c.what << ": ms of CPU until it ended";
  }
}

}  // namespace
