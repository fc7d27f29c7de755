// The results screen in the real planner: a plan typed through the menus, item [7], and the
// figures read back from the emulated screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_terminal.h"

namespace {

namespace xterm = e2e::xterm;

constexpr int kFieldColumn = 51;  // the entry form's fields
constexpr int kPledgeFieldColumn = 45;
constexpr int kEditedField = 15 + 16 * 4;  // white on red
constexpr int kFigureColumn = 49;
constexpr int kFigureColour = 3;

class ResultsEndToEndTest : public ::testing::Test {
 protected:
  bool Shows(int column, int row, const std::string& text) const {
    return terminal.TextAt(column, row, static_cast<int>(text.size())) == text;
  }
  bool WaitFor(int column, int row, const std::string& text) {
    return terminal.WaitUntil([&] { return Shows(column, row, text); });
  }
  bool WaitForEditing(int column, int row) {
    return terminal.WaitUntil([&] { return terminal.AttributeAt(column, row) == kEditedField; });
  }
  // The title picture, when there is one, stays until a key is pressed; a blank is ignored by
  // the menu, so it is safe to press until the menu shows.
  bool ReachMainMenu() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (terminal.WaitUntil([&] { return Shows(35, 8, " Main Menu "); }, 1000)) return true;
      terminal.Send(" ");
    }
    return false;
  }
  // One creditor into the entry form, each field typed once it is being edited.
  void TypeCreditor(const std::string& name, const std::string& rate, const std::string& balance,
                    const std::string& payment) {
    const std::string values[] = {name, rate, balance, payment};
    for (int field = 0; field < 4; ++field) {
      ASSERT_TRUE(WaitForEditing(kFieldColumn, 11 + field)) << field << terminal.Dump();
      terminal.Send(values[field]);
      terminal.Send(xterm::kEnter);
    }
  }

  e2e::PtyTerminal terminal;
};

TEST_F(ResultsEndToEndTest, TypedPlanShowsBothProfilesAndTheSavings) {
  ASSERT_TRUE(terminal.Start(PLANNER_PATH));
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();

  terminal.Send("4");
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  1")) << terminal.Dump();
  TypeCreditor("Alpha", "12", "1000", "100");
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  2")) << terminal.Dump();
  TypeCreditor("Beta", "24", "500", "50");
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  3")) << terminal.Dump();
  ASSERT_TRUE(WaitForEditing(kFieldColumn, 11)) << terminal.Dump();
  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(17, 9, " Record Number:"); }))
      << terminal.Dump();

  terminal.Send("3");  // pledge money: clear the field, then type the amount
  ASSERT_TRUE(WaitForEditing(kPledgeFieldColumn, 12)) << terminal.Dump();
  terminal.Send(xterm::kF6);
  terminal.Send("100");
  terminal.Send(xterm::kEnter);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(19, 12, "Enter Pledge Money"); }))
      << terminal.Dump();

  terminal.Send("7");
  ASSERT_TRUE(WaitFor(5, 24, "<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri"))
      << terminal.Dump();
  EXPECT_EQ(terminal.TextAt(28, 4, 26), " Normal Financial Profile ");
  EXPECT_EQ(terminal.TextAt(25, 11, 31), " Accelerated Financial Profile ");
  // The worked example: Beta (the higher rate) first, every debt paid in month 7.
  const struct {
    int row;
    const char* label;
    const char* figure;
  } lines[] = {
      {6, "Total outstanding debts......", "     1,500.00"},
      {7, "Total interest paid..........", "       209.80"},
      {8, "Total money paid.............", "     1,709.80"},
      {13, "Total outstanding debts......", "     1,500.00"},
      {14, "Total interest paid..........", "        66.91"},
      {15, "Total money paid.............", "     1,566.91"},
      {16, "Number of months required", "         7   "},
      {18, "Total savings realized.......", "       142.90"},
  };
  for (const auto& line : lines) {
    EXPECT_TRUE(Shows(20, line.row, line.label)) << line.row << terminal.Dump();
    EXPECT_EQ(terminal.TextAt(kFigureColumn, line.row, 13), line.figure) << line.row;
    EXPECT_EQ(terminal.AttributeAt(kFigureColumn + 11, line.row), kFigureColour) << line.row;
  }

  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(20, 18, "Total savings"); }))
      << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
