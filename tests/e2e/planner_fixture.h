// A fixture for end-to-end tests of the planner: a shell's screen before it starts, the way to
// the main menu, the menu bar read from the screen's colours, waiting for texts and fields,
// typing a creditor into the entry form, and the check that the terminal was given back as it
// was.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/pty_terminal.h"

namespace e2e {

constexpr int Colour(int foreground, int background) { return foreground + 16 * background; }

// Colours several screens share.
constexpr int kMenuBarColour = Colour(14, 5);       // yellow on magenta
constexpr int kEditedFieldColour = Colour(15, 4);   // white on red: the field being typed in
constexpr int kAcceptedFieldColour = Colour(0, 7);  // black on light grey
constexpr int kListBarColour = Colour(15, 4);       // the bar of the creditor list and the picker

class PlannerTerminalTest : public ::testing::Test {
 protected:
  static constexpr int kBarLeft = 19;
  static constexpr int kBarRight = 61;
  static constexpr int kMenuTop = 9;
  // The entry form: its record line and one row per field, the fields in one column.
  static constexpr int kRecordRow = 9;
  static constexpr int kFieldColumn = 51;
  static constexpr int kNameRow = 11, kRateRow = 12, kBalanceRow = 13, kPaymentRow = 14;

  explicit PlannerTerminalTest(int columns = 80, int rows = 25) : terminal(columns, rows) {}

  // Where the program shows its page in the window: the blank columns and rows before it. The
  // helpers below take positions on the page.
  void PageMargins(int left, int top) {
    left_margin = left;
    top_margin = top;
  }
  int PageAttribute(int column, int row) const {
    return terminal.AttributeAt(column + left_margin, row + top_margin);
  }

  // Starts the planner below a shell's screen; false when it could not be started.
  bool StartPlanner(const std::string& term = "xterm-256color") {
    terminal.ShowBefore("user@host:~$ make run\r\nbuilding... done\r\n");
    before = terminal.Rows();
    return terminal.Start(PLANNER_PATH, term);
  }
  bool Shows(int column, int row, const std::string& text) const {
    return terminal.TextAt(column + left_margin, row + top_margin,
                           static_cast<int>(text.size())) == text;
  }
  bool WaitFor(int column, int row, const std::string& text) {
    return terminal.WaitUntil([&] { return Shows(column, row, text); });
  }
  bool WaitForEditing(int column, int row) {
    return terminal.WaitUntil(
        [&] { return PageAttribute(column, row) == kEditedFieldColour; });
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
      if (PageAttribute(kBarLeft, kMenuTop + item - 1) == kMenuBarColour) {
        found = found == 0 ? item : -1;
      }
    }
    return found > 0 ? found : 0;
  }
  bool BarOn(int item) const {
    return BarItem() == item &&
           PageAttribute(kBarRight, kMenuTop + item - 1) == kMenuBarColour;
  }

  bool EntryFormShown() const { return Shows(17, kRecordRow, " Record Number"); }
  // The entry form's record line, the number right-aligned in two characters.
  bool WaitForRecord(int number) {
    const std::string digits = std::to_string(number);
    return WaitFor(17, kRecordRow,
                   " Record Number: " + std::string(digits.size() < 2 ? 1 : 0, ' ') + digits);
  }
  // Types a creditor into the entry form, each field once it is being edited, and leaves the
  // payment typed but not yet accepted, so that the form can be read as it is.
  void TypeCreditorUpToPayment(const std::string& name, const std::string& rate,
                               const std::string& balance, const std::string& payment) {
    const std::string accepted_first[] = {name, rate, balance};
    for (int field = 0; field < 3; ++field) {
      ASSERT_TRUE(WaitForEditing(kFieldColumn, kNameRow + field)) << field << terminal.Dump();
      terminal.Send(accepted_first[field]);
      terminal.Send(xterm::kEnter);
    }
    ASSERT_TRUE(WaitForEditing(kFieldColumn, kPaymentRow)) << terminal.Dump();
    terminal.Send(payment);
    ASSERT_TRUE(WaitFor(kFieldColumn, kPaymentRow, payment)) << terminal.Dump();
  }
  // A whole creditor, the payment accepted too; the form then moves to the next record.
  void TypeCreditor(const std::string& name, const std::string& rate, const std::string& balance,
                    const std::string& payment) {
    ASSERT_NO_FATAL_FAILURE(TypeCreditorUpToPayment(name, rate, balance, payment));
    terminal.Send(xterm::kEnter);
  }

  // From the main menu, the worked example: Alpha (12 %, 1000, 100) and Beta (24 %, 500, 50)
  // through the entry form, then pledge money 100; back at the main menu.
  void TypeWorkedExample() {
    constexpr int kPledgeFieldColumn = 45, kPledgeRow = 12;
    terminal.Send("4");
    ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
    ASSERT_NO_FATAL_FAILURE(TypeCreditor("Alpha", "12", "1000", "100"));
    ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
    ASSERT_NO_FATAL_FAILURE(TypeCreditor("Beta", "24", "500", "50"));
    ASSERT_TRUE(WaitForRecord(3)) << terminal.Dump();
    ASSERT_TRUE(WaitForEditing(kFieldColumn, kNameRow)) << terminal.Dump();
    terminal.Send(xterm::kEsc);
    ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown(); })) << terminal.Dump();
    terminal.Send("3");  // pledge money: clear the field, then type the amount
    ASSERT_TRUE(WaitForEditing(kPledgeFieldColumn, kPledgeRow)) << terminal.Dump();
    terminal.Send(xterm::kF6);
    terminal.Send("100");
    terminal.Send(xterm::kEnter);
    ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(19, kPledgeRow, "Enter Pledge Money"); }))
        << terminal.Dump();
  }

  // Quits from the main menu a plan changed since the start: "9", then N at the question
  // whether to save it first.
  void QuitWithoutSaving() {
    terminal.Send("9");
    ASSERT_TRUE(WaitFor(15, 5, "Plan changed. Save it first? (Y)es (N)o (Esc) stay"))
        << terminal.Dump();
    terminal.Send("n");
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
  int left_margin = 0, top_margin = 0;
};

}  // namespace e2e
