// The creditor list view in a real terminal: three creditors typed in, the second one's balance
// updated and the first one deleted, with the table read back from the emulated screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_terminal.h"

namespace {

constexpr int kBar = 15 + 16 * 4;  // white on red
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

class ListViewEndToEndTest : public ::testing::Test {
 protected:
  bool Shows(int column, int row, const std::string& text) const {
    return terminal.TextAt(column, row, static_cast<int>(text.size())) == text;
  }
  bool WaitFor(int column, int row, const std::string& text) {
    return terminal.WaitUntil([&] { return Shows(column, row, text); });
  }
  bool WaitForBarAt(int column, int row) {
    return terminal.WaitUntil([&] {
      return terminal.AttributeAt(column, row) == kBar &&
             terminal.AttributeAt(column + kRecordWidth - 1, row) == kBar;
    });
  }
  // A blank is ignored by the menu, so it is safe to press until the menu shows (the title
  // picture, when there is one, waits for a key).
  bool ReachMainMenu() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (terminal.WaitUntil([&] { return Shows(35, 8, " Main Menu "); }, 1000)) return true;
      terminal.Send(" ");
    }
    return false;
  }
  // The entry form reads the keys in order, so a whole creditor can be typed at once; the next
  // record number shows that the payment was accepted.
  void TypeCreditor(const std::string& keys, int next_record) {
    terminal.Send(keys);
    ASSERT_TRUE(WaitFor(17, 9, " Record Number:  " + std::to_string(next_record)))
        << terminal.Dump();
  }

  e2e::PtyTerminal terminal;
};

TEST_F(ListViewEndToEndTest, UpdateTheSecondDeleteTheFirstAndReadTheTableBack) {
  ASSERT_TRUE(terminal.Start(PLANNER_PATH));
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("4");
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  1")) << terminal.Dump();
  TypeCreditor("Visa\r19.8\r2500\r50\r", 2);
  TypeCreditor("Car Loan\r7.5\r12000\r300\r", 3);
  TypeCreditor("Store\r21\r800\r25\r", 4);
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(WaitFor(20, 13, " [5] Update/View Creditor Information")) << terminal.Dump();
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(17, 9, " Record Number"); }));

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
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  2")) << terminal.Dump();
  terminal.Send(e2e::xterm::kTab);
  terminal.Send(e2e::xterm::kTab);
  terminal.Send(e2e::xterm::kF6);
  terminal.Send("11000");
  ASSERT_TRUE(WaitFor(52, 13, "11000 ")) << terminal.Dump();
  terminal.Send(e2e::xterm::kF7);
  ASSERT_TRUE(WaitFor(42, 8, Cell("Car Loan", "7.50", "11000.00", "300.00"))) << terminal.Dump();
  EXPECT_FALSE(Shows(17, 9, " Record Number")) << "the form is gone";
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
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
