/*
 * Checks CreditorEntryForm, which asks for a creditor's name, annual rate, balance and minimum
 * payment one field at a time. Once all four are accepted it stores the creditor, clears the form
 * and asks for the next record, and Esc ends the form. A rejected value opens an alert box and the
 * same field is asked again from its starting value, while Esc in any field drops only the
 * creditor being typed. The tests follow the prompts and colours, storage and rounding, limits and
 * messages, restoration of the screen, the 30-creditor cap and a run started from the main menu.
 */
#include "entry/creditor_entry_form.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/entry_screen_fixture.h"
#include "shell/frame.h"
#include "shell/main_menu.h"
#include "support/plan_invariants.h"
#include "tui/screen.h"

namespace {

// Each prompt appears on the status line while its field is being edited.
const std::string kNamePrompt = "Input Creditor Name and press <Enter>   or   <Esc> To Quit";
const std::string kRatePrompt =
    "Input Annual Percentage Rate and press <Enter>   or   <Esc> To Quit";
const std::string kBalancePrompt = "Input Current Balance and press <Enter>   or   <Esc> To Quit";
const std::string kPaymentPrompt =
    "Input Minimum Monthly Payment and press <Enter>   or   <Esc> To Quit";
// The labels fill columns 17 to 50; every field starts in column 51.
const std::string kLabels[4] = {
    " Enter Creditor Name............. ", " Enter Annual Percentage Rate.... ",
    " Enter Current Balance........... ", " Enter Minimum Monthly Payment... "};

class CreditorEntryFormTest : public EntryScreenTest {
 protected:
  // Reads a field's cells on the given row, starting in column 51.
  std::string FieldText(int row, int cells) const { return TextAt(51, row, cells); }
};

TEST_F(CreditorEntryFormTest, LayoutPromptsAndFieldsInOrder) {
  Then([this] {
    EXPECT_EQ(TextAt(17, 9, 18), " Record Number:  1") << Screen();
    EXPECT_EQ(Attr(17, 9), Colour(0, 7));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(TextAt(17, 11 + i, 34), kLabels[i]);
      EXPECT_EQ(Attr(17, 11 + i), Colour(0, 7));
    }
    EXPECT_EQ(TextAt(15, 8, 1), "\xDA") << "frame corner at column 15, row 8";
    EXPECT_EQ(TextAt(64, 15, 1), "\xD9");
    EXPECT_EQ(Attr(15, 8), Colour(1, 7));
    EXPECT_EQ(Attr(66, 10) & 0x88, 0) << "shadow right of the frame";
    ExpectPrompt(kNamePrompt);
    EXPECT_EQ(FieldText(11, 12), std::string(12, ' '));
    EXPECT_EQ(Attr(51, 11), Colour(15, 4));
    EXPECT_EQ(Attr(62, 11), Colour(15, 4));
    uint8_t start = 0, end = 0;
    machine.CursorShape(start, end);
    EXPECT_EQ(start, 6) << "normal cursor in overwrite mode";
    int column = 0, row = 0;
    machine.CursorPosition(column, row);
    EXPECT_EQ(column, 51);
    EXPECT_EQ(row, 11);
  });
  Script("Visa<Enter>");
  Then([this] {
    EXPECT_EQ(FieldText(11, 12), "Visa        ");
    EXPECT_EQ(Attr(51, 11), Colour(0, 7)) << "an accepted field turns black on grey";
    ExpectPrompt(kRatePrompt);
    // The rate field starts from "0" rather than empty.
    EXPECT_EQ(FieldText(12, 9), "0        ");
    EXPECT_EQ(Attr(59, 12), Colour(15, 4)) << "width 5 + 4 cells";
  });
  Script("18<Enter>");
  Then([this] {
    // An accepted rate is redrawn with two decimals.
    EXPECT_EQ(FieldText(12, 9), "18.00    ");
    ExpectPrompt(kBalancePrompt);
    EXPECT_EQ(Attr(62, 13), Colour(15, 4)) << "width 8 + 4 cells";
  });
  Script("1000<Enter>");
  Then([this] { ExpectPrompt(kPaymentPrompt); });
  Script("25<Enter>");
  Then([this] {
    EXPECT_EQ(TextAt(17, 9, 18), " Record Number:  2") << Screen();
    EXPECT_EQ(FieldText(12, 9), std::string(9, ' ')) << "the values just entered are gone";
    EXPECT_EQ(Attr(51, 11), Colour(15, 4)) << "the next name is asked with the labels back";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextAt(17, 11 + i, 34), kLabels[i]);
  });
  Script("<Esc>");
  // The keys queued above are read inside this call, so the checks run while the form is open.
  ResetPlan(ThePlan());
  CreditorEntryForm(ThePlan());
  EXPECT_EQ(ThePlan().CreditorCount, 1) << "Esc at the next name ends the form, keeping record 1";
}

TEST_F(CreditorEntryFormTest, StoredCreditorClearsTheFormAndAdvancesTheRecordNumber) {
  Script("Visa<Enter>18<Enter>1000<Enter>25<Enter>");
  Then([this] {
    EXPECT_EQ(TextAt(17, 9, 18), " Record Number:  2") << Screen();
    // Row 10, below the record number, is blank once the creditor has been stored.
    EXPECT_EQ(TextAt(17, 10, 46), std::string(46, ' '));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextAt(17, 11 + i, 34), kLabels[i]);
    EXPECT_EQ(FieldText(12, 12), std::string(12, ' ')) << "the values just entered are gone";
    // The cleared field cell takes the same attribute as the frame at column 15.
    EXPECT_EQ(Attr(52, 12), Colour(1, 7));
    EXPECT_EQ(ThePlan().CreditorCount, 1);
  });
  Script("<Esc>");
  CreditorEntryForm(ThePlan());
  const Creditor& c = ThePlan().Creditors[1];
  // The name is stored padded with blanks to 12 characters.
  EXPECT_EQ(c.CreditorName.View(), "Visa        ");
  EXPECT_DOUBLE_EQ(c.APR, 18);
  EXPECT_DOUBLE_EQ(c.Balance, 1000);
  EXPECT_DOUBLE_EQ(c.MinimumPayment, 25);
  // Pressing Esc at the second name stores nothing in record 2.
  EXPECT_TRUE(ThePlan().Creditors[2].CreditorName.Empty());
}

TEST_F(CreditorEntryFormTest, RestoresTheScreenClearsTheStatusLineAndHidesTheCursor) {
  // The stars cross the area of the form, so a faulty restore would show.
  tui::WriteAt(1, 12, 14, 1, std::string(80, '*'));
  tui::WriteAt(4, 24, 7, 0, "old status");
  const std::string expected = Page();
  Script("Visa<Enter>5<Esc>");
  CreditorEntryForm(ThePlan());
  // Only the status line differs: it is cleared.
  for (int row = 1; row <= 25; ++row) {
    if (row == 24) continue;
    // Page holds 160 characters per row, and the first 80 of each are the text that Row returns.
    EXPECT_EQ(Row(row), expected.substr((row - 1) * 160, 80)) << row;
  }
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
  // The cleared status line uses attribute Colour(0, 0).
  EXPECT_EQ(Attr(4, 24), Colour(0, 0));
  uint8_t start = 0, end = 0;
  machine.CursorShape(start, end);
  EXPECT_EQ(start, 0x20);
}

TEST_F(CreditorEntryFormTest, RejectedValuesShowTheirMessageAndAskTheFieldAgainFromEmpty) {
  struct Case {
    const char* name;
    const char* accepted_before;  // fields accepted before the one under test
    const char* typed;
    const char* message;
    int field_row;
    int field_cells;
    const char* shown_again;
  };
  // The 15 charge on 1000 at 18 % is itself accepted (see the next test), so only 14.99 fails. At
  // rate 0 the message gives a one-cent bound, and .01 is accepted. A balance of .004 rounds to
  // zero and is rejected.
  const Case cases[] = {
      {"empty name", "", "<Enter>", " Creditor can not be blank     Press <Esc> ", 11, 12, ""},
      {"blank name", "", "   <Enter>", " Creditor can not be blank     Press <Esc> ", 11, 12, ""},
      {"blank name with F7", "", "  <F7>", " Creditor can not be blank     Press <Esc> ", 11, 12,
       ""},
      {"negative rate", "A<Enter>", "-1<Enter>",
       " Annual Percentage Rate can not be negative     Press <Esc> ", 12, 9, "0"},
      {"rate of 100", "A<Enter>", "100<Enter>",
       " Maximum Annual Percentage allowed is 99.99     Press <Esc> ", 12, 9, "0"},
      {"rate over the limit with F7", "A<Enter>", "150<F7>",
       " Maximum Annual Percentage allowed is 99.99     Press <Esc> ", 12, 9, "0"},
      {"zero balance", "A<Enter>5<Enter>", "0<Enter>",
       " Balance must be greater than $0.00     Press <Esc> ", 13, 12, "0"},
      {"balance below a cent", "A<Enter>5<Enter>", ".004<Enter>",
       " Balance must be greater than $0.00     Press <Esc> ", 13, 12, "0"},
      {"negative balance", "A<Enter>5<Enter>", "-5<Enter>",
       " Balance must be greater than $0.00     Press <Esc> ", 13, 12, "0"},
      {"balance of 100,000", "A<Enter>5<Enter>", "100000<Enter>",
       " Maximum Balance allowed is $99,999.99     Press <Esc> ", 13, 12, "0"},
      {"payment under the finance charge", "A<Enter>18<Enter>1000<Enter>", "14.99<Enter>",
       " Payment must be > the finance charge of $15.00     Press <Esc> ", 14, 12, "0"},
      {"payment over the balance", "A<Enter>18<Enter>1000<Enter>", "1000.01<Enter>",
       " Payment must be less than or equal to $1000.00     Press <Esc> ", 14, 12, "0"},
      {"zero payment at rate 0", "A<Enter>0<Enter>500<Enter>", "0<Enter>",
       " Payment must be > the finance charge of $0.01     Press <Esc> ", 14, 12, "0"},
      {"payment under a rounded-up charge", "A<Enter>99.99<Enter>99999.99<Enter>",
       "8332.49<F7>", " Payment must be > the finance charge of $8332.50     Press <Esc> ", 14,
       12, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlan(ThePlan());
    Script(c.accepted_before);
    Script(c.typed);
    Then([&] { ExpectAlert(c.message); });
    // Q and Enter reach the box and are ignored.
    Script("Q<Enter>");  // ignored by the box: only Esc closes it
    Then([&] { ExpectAlert(c.message); });
    Script("<Esc>");
    Then([&] {
      ExpectNoAlert();
      // The starting text is padded with blanks and cut to the field's width before comparing.
      EXPECT_EQ(FieldText(c.field_row, c.field_cells),
                (c.shown_again + std::string(12, ' ')).substr(0, c.field_cells))
          << "the field starts again from its starting value" << Screen();
      EXPECT_EQ(Attr(51, c.field_row), Colour(15, 4)) << "the same field is edited again";
    });
    Script("<Esc>");
    CreditorEntryForm(ThePlan());
    // The creditor was never finished, so none is stored.
    EXPECT_EQ(ThePlan().CreditorCount, 0);
    EXPECT_TRUE(PlanInvariantsHold(ThePlan()));
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(CreditorEntryFormTest, AcceptedValuesAtTheLimits) {
  struct Case {
    const char* name;
    const char* keys;  // one whole creditor
    const char* stored_name;
    Money apr, balance, payment;
  };
  // In the last case, a blank name, a rate of -3, a balance of 0 and a payment of 0 are each
  // rejected and closed with Esc. The payment of 0 falls below the 0.41 charge, which is 7 % of 70
  // over 12 months rounded to cents. A payment of 70, equal to the balance, is then accepted.
  const Case cases[] = {
      {"name padded to 12", "ABC<Enter>18<Enter>1000<Enter>15<Enter>", "ABC         ", 18, 1000,
       15},
      {"payment equal to the balance", "ABC<Enter>18<Enter>1000<Enter>1000<Enter>",
       "ABC         ", 18, 1000, 1000},
      {"largest values", "Bank of Land<Enter>99.99<Enter>99999.99<Enter>8332.5<Enter>",
       "Bank of Land", 99.99, 99999.99, 8332.5},
      {"rate 0 and a payment of a cent", "  X<Enter>0<Enter>500<Enter>.01<Enter>", "  X         ",
       0, 500, 0.01},
      {"F7 accepts like Enter", "Card<F7>12.5<F7>250.75<F7>3<F7>", "Card        ", 12.5, 250.75,
       3},
      {"amounts rounded to cents", "Card<Enter>1.345<Enter>100.005<Enter>1.234<Enter>",
       "Card        ", 1.35, 100.01, 1.23},
      {"rejections before acceptance leave no trace",
       "<Enter><Esc>Card<Enter>-3<Enter><Esc>7<Enter>0<Enter><Esc>70<Enter>0<Enter><Esc>"
       "70<Enter>",
       "Card        ", 7, 70, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlan(ThePlan());
    Script(c.keys);
    // Record number 2 shows the first creditor was stored before Esc is pressed.
    Then([this] { EXPECT_EQ(TextAt(17, 9, 18), " Record Number:  2") << Screen(); });
    Script("<Esc>");
    CreditorEntryForm(ThePlan());
    ASSERT_EQ(ThePlan().CreditorCount, 1);
    const Creditor& row = ThePlan().Creditors[1];
    EXPECT_EQ(row.CreditorName.View(), c.stored_name);
    EXPECT_DOUBLE_EQ(row.APR, c.apr);
    EXPECT_DOUBLE_EQ(row.Balance, c.balance);
    EXPECT_DOUBLE_EQ(row.MinimumPayment, c.payment);
    EXPECT_TRUE(PlanInvariantsHold(ThePlan()));
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(CreditorEntryFormTest, EscInAnyFieldDropsOnlyTheCreditorBeingTyped) {
  const struct {
    const char* name;
    const char* keys;
  } cases[] = {
      {"Esc in the name", "C<Esc>"},
      {"Esc in the rate", "C<Enter>5<Esc>"},
      {"Esc in the balance", "C<Enter>5<Enter>300<Esc>"},
      {"Esc in the payment", "C<Enter>5<Enter>300<Enter>10<Esc>"},
      {"Esc after a rejected payment", "C<Enter>5<Enter>300<Enter>400<Enter><Esc><Esc>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlan(ThePlan());
    // Stores A and B, then starts a third creditor that each case abandons.
    Script("A<Enter>1<Enter>100<Enter>5<Enter>B<Enter>2<Enter>200<Enter>6<Enter>");
    Script(c.keys);
    CreditorEntryForm(ThePlan());
    // In the last case, the payment of 400 exceeds the balance of 300; the first Esc closes the
    // box and the second ends the form.
    EXPECT_EQ(ThePlan().CreditorCount, 2);
    EXPECT_EQ(ThePlan().Creditors[2].CreditorName.View(), "B           ");
    const Creditor& dropped = ThePlan().Creditors[3];
    EXPECT_TRUE(dropped.CreditorName.Empty());
    // Every field of the abandoned record is left at zero or empty.
    EXPECT_EQ(dropped.APR, 0);
    EXPECT_EQ(dropped.Balance, 0);
    EXPECT_EQ(dropped.MinimumPayment, 0);
    EXPECT_TRUE(PlanInvariantsHold(ThePlan()));
  }
}

TEST_F(CreditorEntryFormTest, ThirtyCreditorLimits) {
  // Stores 29 creditors, so the form opens on record 30.
  FillCreditors(29);
  Then([this] { EXPECT_EQ(TextAt(17, 9, 18), " Record Number: 30") << Screen(); });
  Script("Last<Enter>10<Enter>100<Enter>5<Enter>");
  // Storing the 30th creditor shows the maximum box, and the form then closes without asking for
  // another name.
  Then([this] { ExpectAlert(" Maximum number you can have is 30     Press <Esc> "); });
  Script("<Esc>");
  CreditorEntryForm(ThePlan());
  EXPECT_EQ(ThePlan().CreditorCount, 30);
  EXPECT_EQ(ThePlan().Creditors[30].CreditorName.View(), "Last        ");
  EXPECT_TRUE(machine.ScriptDone()) << "the form closed without asking another name";

  // Full: only the box, then everything as it was, the status line included.
  tui::WriteAt(4, 24, 7, 0, "status stays");
  // The snapshot includes the status line, because with a full table no form is drawn and nothing
  // else changes.
  const std::string before = Page();
  Then([this] {
    ExpectAlert(" You have already reached the maximum of 30     Press <Esc> ");
    EXPECT_EQ(Row(9).find("Record"), std::string::npos) << "no form is drawn";
  });
  // Enter is ignored by the box; Esc closes it.
  Script("<Enter><Esc>");
  CreditorEntryForm(ThePlan());
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(ThePlan().CreditorCount, 30);
}

TEST_F(CreditorEntryFormTest, FromTheMainMenuThreeCreditorsWithEscInTheThirdBalance) {
  // Starts the menu with its bar on item 1, inside the program frame.
  LastMenuItem = 1;
  DrawProgramFrame(1);
  ResetPlan(ThePlan());
  // "4" picks the creditor entry item from the menu.
  Script("4");
  Script("Visa<Enter>19.8<Enter>2500<Enter>50<Enter>");
  Script("Car Loan<Enter>7.5<Enter>12000<Enter>300<Enter>");
  // The third creditor is left with "8" typed in its balance.
  Script("Store<Enter>21<Enter>8");
  Then([this] {
    EXPECT_EQ(TextAt(17, 9, 18), " Record Number:  3") << Screen();
    EXPECT_EQ(FieldText(13, 12), "8           ");
  });
  Script("<Esc>");
  Then([this] {
    EXPECT_EQ(TextAt(20, 12, 31), " [4] Enter Creditor Information") << Screen();
    EXPECT_EQ(Attr(19, 12), Colour(14, 5)) << "the bar stays on item 4";
    EXPECT_NE(StatusLine().find("Data entry for Name, APR, Balance, Minimum Payment"),
              std::string::npos);
  });
  Script("9n");  // the plan changed: quit without saving it
  MainMenu();
  RemoveProgramFrame();
  // Only the two finished creditors survive; the third, abandoned at its balance, leaves record 3
  // empty.
  EXPECT_EQ(ThePlan().CreditorCount, 2);
  EXPECT_EQ(ThePlan().Creditors[1].CreditorName.View(), "Visa        ");
  EXPECT_DOUBLE_EQ(ThePlan().Creditors[1].APR, 19.8);
  EXPECT_EQ(ThePlan().Creditors[2].CreditorName.View(), "Car Loan    ");
  EXPECT_DOUBLE_EQ(ThePlan().Creditors[2].Balance, 12000);
  EXPECT_DOUBLE_EQ(ThePlan().Creditors[2].MinimumPayment, 300);
  EXPECT_TRUE(ThePlan().Creditors[3].CreditorName.Empty());
  EXPECT_EQ(ThePlan().Creditors[3].APR, 0);
  EXPECT_TRUE(PlanInvariantsHold(ThePlan()));
}

}  // namespace
