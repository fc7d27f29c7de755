// The results screen's two windows in the real planner, against the commands run on the same
// plan file: F5's strategies side by side hold `compare`'s rows, Enter on one makes the results
// screen's figures that strategy's, and F6's payoff dates are `payoff`'s rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/planner_fixture.h"
#include "files/temp_directory.h"

namespace {

namespace xterm = e2e::xterm;

// The window's inside: columns 4 to 77 from row 4.
constexpr int kLeft = 4, kTop = 4, kWidth = 74;
constexpr int kFigureColumn = 49;

struct InTemporaryDirectory {
  TemporaryDirectory directory;
};

// Standard output of the planner run as a command, one string per line.
std::vector<std::string> CommandLines(const std::string& arguments) {
  std::vector<std::string> lines;
  FILE* command = ::popen((std::string("'") + PLANNER_PATH + "' " + arguments).c_str(), "r");
  if (command == nullptr) return lines;
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, command)) > 0;) out.append(buffer, n);
  ::pclose(command);
  std::size_t from = 0;
  for (std::size_t end; (end = out.find('\n', from)) != std::string::npos; from = end + 1) {
    lines.push_back(out.substr(from, end - from));
  }
  return lines;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class ResultsWindowsEndToEndTest : private InTemporaryDirectory,
                                   public e2e::PlannerTerminalTest {
 protected:
  bool MenuOnScreen() const { return Shows(20, kMenuTop + 8, " [Q] Quit Program"); }
  // A household's debts and $250 of pledge money, typed in and saved as HOUSE.TQL.
  void TypeAndSaveHousehold() {
    terminal.Send("4");
    ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
    terminal.Send(
        "Visa\r22.9\r6200\r155\rMastercard\r19.5\r3400\r85\rStore card\r26.99\r1150\r35\r"
        "Car loan\r6.9\r18500\r365\rStudent loan\r5.5\r21000\r230\rMedical\r0\r1450\r60\r"
        "Personal\r11.5\r3500\r120\r");
    ASSERT_TRUE(WaitForRecord(8)) << terminal.Dump();
    terminal.Send(xterm::kEsc);
    ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown() && MenuOnScreen(); }))
        << terminal.Dump();
    terminal.Send("3");
    ASSERT_TRUE(WaitForEditing(45, 12)) << terminal.Dump();
    terminal.Send(xterm::kF6);
    terminal.Send("250\r");
    ASSERT_TRUE(terminal.WaitUntil([&] { return MenuOnScreen(); })) << terminal.Dump();
    terminal.Send("8");
    ASSERT_TRUE(WaitFor(18, 5, " File Options  (S)ave")) << terminal.Dump();
    terminal.Send("s");
    ASSERT_TRUE(WaitFor(20, 5, "       Save File Name:  ")) << terminal.Dump();
    terminal.Send("house\r");
    ASSERT_TRUE(WaitFor(11, 2, "HOUSE   ")) << terminal.Dump();
  }
  void OpenResults() {
    terminal.Send("7");
    ASSERT_TRUE(WaitFor(5, 24, "<F1> Help   <F7> All   <F8> Pmt")) << terminal.Dump();
  }
  // A line of the window, blank-padded to its width.
  std::string WindowLine(int line) const { return terminal.TextAt(kLeft, kTop + line, kWidth); }
  static std::string Padded(std::string text) {
    if (static_cast<int>(text.size()) > kWidth) text = text.substr(0, kWidth - 1) + ">";
    text.resize(kWidth, ' ');
    return text;
  }
};

TEST_F(ResultsWindowsEndToEndTest, StrategiesAndPayoffDatesAreTheCommandsRows) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(TypeAndSaveHousehold());
  const std::vector<std::string> compare = CommandLines("compare HOUSE.TQL");
  const std::vector<std::string> payoff = CommandLines("payoff HOUSE.TQL");
  // compare: the plan line, a blank, the heading, the four strategies, minimum payments only.
  ASSERT_GE(compare.size(), 8u);
  ASSERT_EQ(payoff.size(), 3u + 7u) << "the file line, a blank, the heading, seven creditors";
  ASSERT_NO_FATAL_FAILURE(OpenResults());

  terminal.Send(xterm::kF6);
  ASSERT_TRUE(terminal.WaitUntil([&] { return WindowLine(0) == Padded(payoff[2]); }))
      << terminal.Dump();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(WindowLine(1 + i), Padded(payoff[3 + i])) << i;
  EXPECT_EQ(WindowLine(8), Padded(""));
  EXPECT_EQ(WindowLine(9).rfind("Debt free in ", 0), 0u) << WindowLine(9);
  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return Shows(20, 18, "Total savings realized"); }))
      << terminal.Dump();

  terminal.Send(xterm::kF5);
  ASSERT_TRUE(terminal.WaitUntil([&] { return Shows(kLeft + 3, kTop, "Strategy"); }))
      << terminal.Dump();
  for (int row = 0; row < 5; ++row) {
    const std::string& line = compare[3 + row];
    const int name_row = kTop + 2 + 2 * row;
    EXPECT_EQ(terminal.TextAt(kLeft, name_row, 1), line.substr(0, 1)) << "the best mark " << row;
    EXPECT_EQ(terminal.TextAt(kLeft + 3, name_row, kWidth - 3),
              Padded("   " + line.substr(3, 30) + "  " + line.substr(99)).substr(3))
        << "name and payoff order " << row;
    EXPECT_EQ(terminal.TextAt(kLeft + 3, name_row + 1, 64), line.substr(33, 64))
        << "the figures " << row;
  }
  EXPECT_EQ(terminal.TextAt(kLeft + 1, kTop + 2, 1), "\x10") << "the plan's strategy is marked";
  // Under the table, after a blank line, compare's notes (each short enough for one line).
  ASSERT_GT(compare.size(), 9u);
  for (std::size_t k = 9; k < compare.size(); ++k) {
    EXPECT_EQ(WindowLine(13 + static_cast<int>(k - 9)), Padded(compare[k])) << k;
  }

  // Down to Highest Monthly Finance Charge and Enter: the results are that strategy's.
  const std::string chosen = compare[4];
  terminal.Send(xterm::kDown);
  terminal.Send(xterm::kEnter);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(kLeft + 3, kTop, "Strategy"); }))
      << terminal.Dump();
  const std::string interest = Trimmed(chosen.substr(54, 13));
  ASSERT_TRUE(terminal.WaitUntil(
      [&] { return Trimmed(terminal.TextAt(kFigureColumn, 14, 13)) == interest; }))
      << interest << terminal.Dump();
  EXPECT_EQ(Trimmed(terminal.TextAt(kFigureColumn, 15, 13)), Trimmed(chosen.substr(69, 13)));
  EXPECT_EQ(Trimmed(terminal.TextAt(kFigureColumn, 16, 13)), Trimmed(chosen.substr(33, 8)));
  EXPECT_EQ(Trimmed(terminal.TextAt(kFigureColumn, 18, 13)), Trimmed(chosen.substr(84, 13)));
  EXPECT_TRUE(Shows(5, 24, "<F1> Help   <F7> All   <F8> Pmt")) << "the key hint is back";

  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return MenuOnScreen(); })) << terminal.Dump();
  terminal.Send("9");  // the strategy changed since the save
  ASSERT_TRUE(WaitFor(15, 5, "Plan changed. Save it first?")) << terminal.Dump();
  terminal.Send("n");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
