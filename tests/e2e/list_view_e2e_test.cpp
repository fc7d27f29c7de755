// The creditor list view in a real terminal: three creditors typed in, the second one's balance
// updated and the first one deleted, with the table read back from the emulated screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/planner_fixture.h"

namespace {

constexpr int kRecordWidth = 37;

// A record cell as the view writes it: the name, then rate, balance and payment right-aligned
// in 5, 8 and 8 characters, one blank between the numbers and two after the name.
std::string Cell(const std::string& name, const std::string& rate, const std::string& balance,
                 const std::string& payment) {
  auto right = [](const std::string& text, std::size_t width) {
    return std::string(width - text.size(), ' ') + text;
  };
  std::string padded = name;
  padded.resize(12, ' ');
  return padded + "  " + right(rate, 5) + " " + right(balance, 8) + " " + right(payment, 8);
}

class ListViewEndToEndTest : public e2e::PlannerTerminalTest {
 protected:
  bool WaitForBarAt(int column, int row) {
    return terminal.WaitUntil([&] {
      return terminal.AttributeAt(column, row) == e2e::kListBarColour &&
             terminal.AttributeAt(column + kRecordWidth - 1, row) == e2e::kListBarColour;
    });
  }
};

TEST_F(ListViewEndToEndTest, UpdateTheSecondDeleteTheFirstAndReadTheTableBack) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("4");
  ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(TypeCreditor("Visa", "19.8", "2500", "50"));
  ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(TypeCreditor("Car Loan", "7.5", "12000", "300"));
  ASSERT_TRUE(WaitForRecord(3)) << terminal.Dump();
  ASSERT_NO_FATAL_FAILURE(TypeCreditor("Store", "21", "800", "25"));
  ASSERT_TRUE(WaitForRecord(4)) << terminal.Dump();
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(WaitFor(20, 13, " [5] Update/View Creditor Information")) << terminal.Dump();
  ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown(); }));

  terminal.Send("5");
  ASSERT_TRUE(WaitFor(3, 8, Cell("Visa", "19.80", "2500.00", "50.00"))) << terminal.Dump();
  EXPECT_TRUE(Shows(42, 8, Cell("Car Loan", "7.50", "12000.00", "300.00")));
  EXPECT_TRUE(Shows(3, 9, Cell("Store", "21.00", "800.00", "25.00")));
  EXPECT_TRUE(Shows(4, 24, "Use arrow keys  <Enter> Update   <F5> Add   <F9> Delete"));
  ASSERT_TRUE(WaitForBarAt(3, 8)) << terminal.Dump();

  // The second creditor's balance: Right, Enter, two fields on, replace the text, F7.
  terminal.Send(e2e::xterm::kRight);
  ASSERT_TRUE(WaitForBarAt(42, 8)) << terminal.Dump();
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
  terminal.Send(e2e::xterm::kTab);
  terminal.Send(e2e::xterm::kTab);
  terminal.Send(e2e::xterm::kF6);
  terminal.Send("11000");
  ASSERT_TRUE(WaitFor(52, 13, "11000 ")) << terminal.Dump();
  terminal.Send(e2e::xterm::kF7);
  ASSERT_TRUE(WaitFor(42, 8, Cell("Car Loan", "7.50", "11000.00", "300.00"))) << terminal.Dump();
  EXPECT_FALSE(EntryFormShown()) << "the form is gone";
  ASSERT_TRUE(WaitForBarAt(42, 8)) << "the bar stays on the updated record" << terminal.Dump();

  // Delete the first: the others move up and the third cell empties.
  terminal.Send(e2e::xterm::kLeft);
  ASSERT_TRUE(WaitForBarAt(3, 8)) << terminal.Dump();
  terminal.Send(e2e::xterm::kF9);
  ASSERT_TRUE(WaitFor(3, 8, Cell("Car Loan", "7.50", "11000.00", "300.00"))) << terminal.Dump();
  EXPECT_TRUE(Shows(42, 8, Cell("Store", "21.00", "800.00", "25.00")));
  EXPECT_TRUE(Shows(3, 9, std::string(kRecordWidth, ' ')));
  EXPECT_TRUE(WaitForBarAt(3, 8));
  EXPECT_TRUE(Shows(26, 4, "Start Month "));
  EXPECT_EQ(terminal.TextAt(40, 15, 2), "\xB3\xB3") << "the double divider";

  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(3, 8, "Car Loan"); })) << terminal.Dump();
  EXPECT_TRUE(Shows(35, 8, " Main Menu "));
  ASSERT_NO_FATAL_FAILURE(QuitWithoutSaving());
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
