// Types two creditors into the real planner through a pseudo-terminal and reads the form back
// from the emulated screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_terminal.h"

namespace {

constexpr int kFieldColumn = 51;
constexpr int kNameRow = 11, kRateRow = 12, kBalanceRow = 13, kPaymentRow = 14;
constexpr int kAcceptedField = 0 + 16 * 7;  // black on light grey
constexpr int kEditedField = 15 + 16 * 4;   // white on red
constexpr int kMenuBar = 14 + 16 * 5;

class EntryEndToEndTest : public ::testing::Test {
 protected:
  bool Shows(int column, int row, const std::string& text) const {
    return terminal.TextAt(column, row, static_cast<int>(text.size())) == text;
  }
  bool WaitFor(int column, int row, const std::string& text) {
    return terminal.WaitUntil([&] { return Shows(column, row, text); });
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
  void TypeCreditor(const std::string& name, const std::string& rate, const std::string& balance,
                    const std::string& payment) {
    terminal.Send(name);
    terminal.Send(e2e::xterm::kEnter);
    ASSERT_TRUE(WaitFor(17, kRateRow, " Enter Annual Percentage Rate.... ")) << terminal.Dump();
    terminal.Send(rate);
    terminal.Send(e2e::xterm::kEnter);
    ASSERT_TRUE(WaitFor(17, kBalanceRow, " Enter Current Balance........... ")) << terminal.Dump();
    ASSERT_TRUE(terminal.WaitUntil(
        [&] { return terminal.AttributeAt(kFieldColumn, kBalanceRow) == kEditedField; }));
    terminal.Send(balance);
    terminal.Send(e2e::xterm::kEnter);
    ASSERT_TRUE(terminal.WaitUntil(
        [&] { return terminal.AttributeAt(kFieldColumn, kPaymentRow) == kEditedField; }))
        << terminal.Dump();
    terminal.Send(payment);
    ASSERT_TRUE(WaitFor(kFieldColumn, kPaymentRow, payment)) << terminal.Dump();
  }

  e2e::PtyTerminal terminal;
};

TEST_F(EntryEndToEndTest, TwoCreditorsTypedIntoTheFormAndTheMenuComesBack) {
  ASSERT_TRUE(terminal.Start(PLANNER_PATH));
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("4");
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  1")) << terminal.Dump();
  EXPECT_TRUE(Shows(17, kNameRow, " Enter Creditor Name............. "));

  TypeCreditor("Visa", "19.8", "2500", "50");
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kNameRow, 12), "Visa        ") << terminal.Dump();
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kRateRow, 9), "19.80    ");
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kBalanceRow, 12), "2500.00     ");
  EXPECT_EQ(terminal.AttributeAt(kFieldColumn, kRateRow), kAcceptedField);
  EXPECT_EQ(terminal.AttributeAt(kFieldColumn, kPaymentRow), kEditedField);
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  2")) << terminal.Dump();

  TypeCreditor("Car Loan", "7.5", "12000", "300");
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kNameRow, 12), "Car Loan    ") << terminal.Dump();
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kRateRow, 9), "7.50     ");
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kBalanceRow, 12), "12000.00    ");
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(WaitFor(17, 9, " Record Number:  3")) << terminal.Dump();

  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] {
    return terminal.RowText(24).find("Data entry for Name, APR, Balance, Minimum Payment") !=
           std::string::npos;
  })) << "the menu's description of item 4 is back" << terminal.Dump();
  EXPECT_TRUE(Shows(35, 8, " Main Menu "));
  EXPECT_TRUE(Shows(20, 12, " [4] Enter Creditor Information"));
  EXPECT_EQ(terminal.AttributeAt(19, 12), kMenuBar) << "the bar stays on item 4";
  EXPECT_FALSE(Shows(17, 9, " Record Number")) << "the form is gone";

  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
