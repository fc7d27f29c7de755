// Types two creditors into the real planner through a pseudo-terminal and reads the form back
// from the emulated screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/planner_fixture.h"

namespace {

class EntryEndToEndTest : public e2e::PlannerTerminalTest {
 protected:
  // Checks the three labels at column 17 after each creditor is typed, to show that typing into
  // the fields leaves them intact. Only the first check dumps the screen on failure.
  void ExpectFieldLabels() {
    EXPECT_TRUE(Shows(17, kNameRow, " Enter Creditor Name............. ")) << terminal.Dump();
    EXPECT_TRUE(Shows(17, kRateRow, " Enter Annual Percentage Rate.... "));
    EXPECT_TRUE(Shows(17, kBalanceRow, " Enter Current Balance........... "));
  }
};

TEST_F(EntryEndToEndTest, TwoCreditorsTypedIntoTheFormAndTheMenuComesBack) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("4");
  ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
  EXPECT_TRUE(Shows(17, kNameRow, " Enter Creditor Name............. "));

  // TypeCreditorUpToPayment stops short of the payment's Enter, so the record is still open.
  // ASSERT_NO_FATAL_FAILURE ends the test if an assertion inside it failed.
  ASSERT_NO_FATAL_FAILURE(TypeCreditorUpToPayment("Visa", "19.8", "2500", "50"));
  ExpectFieldLabels();
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kNameRow, 12), "Visa        ") << terminal.Dump();
  // "19.8" is shown with two decimals and padded to the field's 9 columns. In the same way, "2500"
  // becomes "2500.00" padded to 12.
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kRateRow, 9), "19.80    ");
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kBalanceRow, 12), "2500.00     ");
  EXPECT_EQ(terminal.AttributeAt(kFieldColumn, kRateRow), e2e::kAcceptedFieldColour);
  // The rate field has been accepted, but the payment field still has the edited colour because
  // its Enter has not been sent yet.
  EXPECT_EQ(terminal.AttributeAt(kFieldColumn, kPaymentRow), e2e::kEditedFieldColour);
  terminal.Send(e2e::xterm::kEnter);
  // The payment's Enter stores the creditor, and the form moves on to record 2.
  ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();

  ASSERT_NO_FATAL_FAILURE(TypeCreditorUpToPayment("Car Loan", "7.5", "12000", "300"));
  ExpectFieldLabels();
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kNameRow, 12), "Car Loan    ") << terminal.Dump();
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kRateRow, 9), "7.50     ");
  EXPECT_EQ(terminal.TextAt(kFieldColumn, kBalanceRow, 12), "12000.00    ");
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(WaitForRecord(3)) << terminal.Dump();

  // Esc on the empty third record leaves the form without storing anything.
  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] {
    return terminal.RowText(24).find("Data entry for Name, APR, Balance, Minimum Payment") !=
           std::string::npos;
  })) << "the menu's description of item 4 is back" << terminal.Dump();
  EXPECT_TRUE(Shows(35, 8, " Main Menu "));
  EXPECT_TRUE(Shows(20, 12, " [4] Enter Creditor Information"));
  // Item 4 is the fourth menu row, so the bar is at kMenuTop + 3.
  EXPECT_EQ(terminal.AttributeAt(kBarLeft, kMenuTop + 3), e2e::kMenuBarColour)
      << "the bar stays on item 4";
  EXPECT_FALSE(EntryFormShown()) << "the form is gone";

  // The two creditors are unsaved, so quitting has to go past the question about saving.
  ASSERT_NO_FATAL_FAILURE(QuitWithoutSaving());
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
