// F1 in a field of the real planner: the help window over the entry form, both of its pages,
// and the form carrying on where the typing stopped.
#include <gtest/gtest.h>

#include <string>

#include "e2e/planner_fixture.h"

namespace {

// These are the help window's page-text column, the row of a page's first line, and the cell where
// the PgDn/PgUp indicator is drawn.
constexpr int kPageColumn = 8;
constexpr int kFirstLineRow = 6;  // page line 1
constexpr int kIndicatorColumn = 70, kIndicatorRow = 22;

class HelpEndToEndTest : public e2e::PlannerTerminalTest {};

TEST_F(HelpEndToEndTest, NameFieldHelpTurnsBothPagesAndTheFormCarriesOn) {
  ASSERT_TRUE(StartPlanner());
  ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
  terminal.Send("4");
  ASSERT_TRUE(WaitForEditing(kFieldColumn, kNameRow)) << terminal.Dump();
  terminal.Send("Vi");
  // Waiting for "Vi" makes sure both keys reached the field before F1, so the help opens over a
  // half-typed name.
  ASSERT_TRUE(WaitFor(kFieldColumn, kNameRow, "Vi")) << terminal.Dump();

  terminal.Send(e2e::xterm::kF1);
  ASSERT_TRUE(WaitFor(29, 4, " Help - Creditor Name ")) << terminal.Dump();
  EXPECT_TRUE(Shows(kPageColumn, kFirstLineRow, "    You may enter up to 30 creditors."));
  EXPECT_TRUE(Shows(kPageColumn, kFirstLineRow + 2, "<Enter>.  <Enter> accepts"));
  // "<Enter>" is seven characters. Column kPageColumn holds the marked key name, and kPageColumn +
  // 7 is the plain text after it.
  EXPECT_EQ(terminal.AttributeAt(kPageColumn, kFirstLineRow + 2), e2e::Colour(14, 4))
      << "the key names are marked";
  EXPECT_EQ(terminal.AttributeAt(kPageColumn + 7, kFirstLineRow + 2), e2e::Colour(3, 0));
  // On page 1 the indicator reads PgDn because a second page follows.
  EXPECT_TRUE(Shows(kIndicatorColumn, kIndicatorRow, "PgDn"));
  EXPECT_EQ(terminal.AttributeAt(kIndicatorColumn, kIndicatorRow), e2e::Colour(14, 0));

  terminal.Send(e2e::xterm::kPgDn);
  // The indicator changing to PgUp is what tells the test that page 2 has been drawn before its
  // text is checked.
  ASSERT_TRUE(WaitFor(kIndicatorColumn, kIndicatorRow, "PgUp")) << terminal.Dump();
  EXPECT_TRUE(Shows(kPageColumn, kFirstLineRow,
                    "<CapLock>  CapsLock On/Off      <Insert>  Toggles Insert On/Off  "))
      << terminal.Dump();

  terminal.Send(e2e::xterm::kPgUp);
  ASSERT_TRUE(WaitFor(kIndicatorColumn, kIndicatorRow, "PgDn")) << terminal.Dump();
  EXPECT_TRUE(Shows(kPageColumn, kFirstLineRow, "    You may enter up to 30 creditors."));

  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(WaitForRecord(1)) << "the form is back" << terminal.Dump();
  EXPECT_TRUE(Shows(kFieldColumn, kNameRow, "Vi"));
  // The edited colour shows the name field is still open after the help closes, so "sa" is
  // appended to make "Visa".
  EXPECT_EQ(terminal.AttributeAt(kFieldColumn, kNameRow), e2e::kEditedFieldColour)
      << "the name is still being typed";

  // The Esc closed only the help: the typing goes on in the same field.
  terminal.Send("sa");
  terminal.Send(e2e::xterm::kEnter);
  // Each Enter moves to the next field. Waiting for the editing state keeps the keys for that
  // field from arriving too early.
  ASSERT_TRUE(WaitForEditing(kFieldColumn, kRateRow)) << terminal.Dump();
  EXPECT_TRUE(Shows(kFieldColumn, kNameRow, "Visa        "));
  terminal.Send("19.8");
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(WaitForEditing(kFieldColumn, kBalanceRow)) << terminal.Dump();
  terminal.Send("2500");
  terminal.Send(e2e::xterm::kEnter);
  ASSERT_TRUE(WaitForEditing(kFieldColumn, kPaymentRow)) << terminal.Dump();
  terminal.Send("50");
  terminal.Send(e2e::xterm::kEnter);
  // Record 2 appearing means the payment's Enter stored the first creditor.
  ASSERT_TRUE(WaitForRecord(2)) << "the creditor was stored" << terminal.Dump();

  terminal.Send(e2e::xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([this] {
    return terminal.RowText(24).find("Data entry for Name, APR, Balance, Minimum Payment") !=
           std::string::npos;
  })) << "the main menu is back" << terminal.Dump();
  // The stored creditor is unsaved, so quitting has to go past the save question before the exit
  // code is read.
  ASSERT_NO_FATAL_FAILURE(QuitWithoutSaving());
  EXPECT_EQ(terminal.WaitForExit(), 0);
  ExpectTerminalGivenBack();
}

}  // namespace
