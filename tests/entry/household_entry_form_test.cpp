/*
 * Drives the debt entry form with scripted keys and checks both the screen cells and the debts it
 * stores in the plan. Each test queues keys with Script and checks with Then before it calls
 * HouseholdEntryForm, so each check sees the screen as the form left it after the keys queued
 * ahead of it. A full household is typed from start to end. Other cases cover name scrolling and
 * the 40-character limit, refused values and their alerts, payoff-order renumbering and the cap of
 * 100 debts.
 */
#include "entry/household_entry_form.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/household_screen_fixture.h"

namespace {

// Every alert message ends with this prompt, and the five leading blanks set it apart from the
// message.
const std::string kEsc = "     Press <Esc> ";
// The labels run in the same row order as FormRow, from kName to kOrder, and each is 35 cells wide
// to match the TextAt width in the label loop.
const std::string kLabels[8] = {
    " Enter Debt Name.................. ", " Enter Annual Percentage Rate..... ",
    " Enter Last Month of Promotion.... ", " Enter Promotional Rate........... ",
    " Enter Current Balance............ ", " Enter Minimum Monthly Payment.... ",
    " Enter Minimum Payment Rule....... ", " Enter Custom Payoff Order........ ",
};

using HouseholdEntryFormTest = HouseholdScreenTest;

// Household A: a card on a shrinking minimum, a car loan and a student loan on fixed payments,
// a store card at 0 % until August and a home loan of 285,000.00.
TEST_F(HouseholdEntryFormTest, EntersHouseholdA) {
  // Before any key is read, an empty plan gives record 1, all eight labels in their colours, the
  // frame's corners and a 30-cell highlight on the name field.
  Then([this] {
    EXPECT_EQ(TextAt(kFormLeft, 9, 18), " Record Number: 1 ") << Screen();
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(TextAt(kFormLeft, kName + i, 35), kLabels[i]) << i;
      EXPECT_EQ(Attr(kFormLeft, kName + i), Colour(0, 7));
    }
    EXPECT_EQ(TextAt(kFormLeft - 2, 8, 1), "\xDA") << "the frame's corner";
    // The opposite corner is at column 74, row 19, so the frame spans columns 6 to 74 and rows 8
    // to 19.
    EXPECT_EQ(TextAt(kFormLeft + 66, 19, 1), "\xD9");
    EXPECT_EQ(Attr(kValueColumn, kName), Colour(15, 4));
    EXPECT_EQ(Attr(kValueColumn + 29, kName), Colour(15, 4)) << "the name field is 30 cells";
    EXPECT_NE(StatusLine().find("Input Debt Name and press <Enter>   or   <Esc> To Quit"),
              std::string::npos);
  });
  // The empty Enter after 22.99 leaves the promotion end blank, so the promotional rate is skipped
  // and the cursor goes from the payment to the rule.
  Script("Visa Card<Enter>22.99<Enter><Enter>4850<Enter>120<Enter>");
  Then([this] {
    EXPECT_EQ(Value(kPromotionalRate, 9), std::string(9, ' ')) << "no promotion, no rate asked";
    // The balance is shown with two decimals and padded to 14 cells.
    EXPECT_EQ(Value(kBalance, 14), "4850.00       ");
    EXPECT_EQ(Value(kRule, 24), "Fixed (installment loan)") << "fixed, as in the file";
    EXPECT_EQ(Attr(kValueColumn, kRule), Colour(15, 4));
  });
  // A space on the rule field switches it from Fixed to Shrinking.
  Script(" ");
  Then([this] { EXPECT_EQ(Value(kRule, 24), "Shrinking (credit card) ") << Screen(); });
  Script("<Enter>");
  Then([this] { EXPECT_EQ(Value(kOrder, 7), "1      ") << "a new debt comes last"; });
  // Enter on the order field stores the debt and opens a blank record 2.
  Script("<Enter>");
  Then([this] {
    EXPECT_EQ(TextAt(kFormLeft, 9, 18), " Record Number: 2 ") << Screen();
    EXPECT_EQ(Value(kRate, 9), std::string(9, ' ')) << "the values just entered are gone";
  });
  // Each debt here takes seven Enters: name, rate, an empty promotion end, balance, payment, rule
  // and order.
  Script("Car loan<Enter>6.49<Enter><Enter>18400<Enter>412.5<Enter><Enter><Enter>");
  Script("Student loan<Enter>4.99<Enter><Enter>32150<Enter>340<Enter><Enter><Enter>");
  // The month is typed in lower case, shown capitalised and stored as plan month 8, which is
  // August of the first year 2027.
  Script("Store card<Enter>26.99<Enter>aug 2027<Enter>");
  Then([this] {
    EXPECT_EQ(Value(kPromotionEnd, 14), "Aug 2027      ") << Screen();
    EXPECT_EQ(Attr(kValueColumn, kPromotionalRate), Colour(15, 4)) << "its rate is asked now";
  });
  // The 0 is the promotional rate. The s on the rule field leaves it at Shrinking, as the table of
  // expected debts shows.
  Script("0<Enter>1200<Enter>50<Enter>s<Enter><Enter>");
  Script("Home loan<Enter>6.75<Enter><Enter>285000<Enter>1848.5<Enter><Enter><Enter>");
  Then([this] { EXPECT_EQ(TextAt(kFormLeft, 9, 18), " Record Number: 6 ") << Screen(); });
  // Esc on the empty record 6 leaves the form, so the five debts entered so far are kept.
  Script("<Esc>");
  const std::string before = Page();
  HouseholdEntryForm(plan);
  // Only the first 23 rows are compared, 160 bytes per row, because the status line on row 24 is
  // blanked instead of restored.
  EXPECT_EQ(Page().substr(0, 23 * 160), before.substr(0, 23 * 160)) << "the screen comes back";

  ASSERT_EQ(plan.Debts(), 5);
  struct Expected {
    const char* name;
    Money apr, balance, payment;
    MinimumRule minimum;
    int promo_until;
  };
  // The Store card's promo_until of 8 is August of 2027, counted from January of the first year as
  // 1.
  const Expected expected[] = {
      {"Visa Card", 22.99, 4850, 120, MinimumRule::kShrinking, 0},
      {"Car loan", 6.49, 18400, 412.5, MinimumRule::kFixed, 0},
      {"Student loan", 4.99, 32150, 340, MinimumRule::kFixed, 0},
      {"Store card", 26.99, 1200, 50, MinimumRule::kShrinking, 8},
      {"Home loan", 6.75, 285000, 1848.5, MinimumRule::kFixed, 0},
  };
  for (int i = 0; i < 5; ++i) {
    const Debt& debt = plan.debts[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(debt.name, expected[i].name);
    EXPECT_DOUBLE_EQ(debt.apr, expected[i].apr);
    EXPECT_DOUBLE_EQ(debt.balance, expected[i].balance);
    EXPECT_DOUBLE_EQ(debt.payment, expected[i].payment);
    EXPECT_EQ(debt.minimum, expected[i].minimum);
    EXPECT_EQ(debt.promo_until, expected[i].promo_until);
    // The Store card's promotional rate was typed as 0, and the other debts were never asked for
    // one.
    EXPECT_DOUBLE_EQ(debt.promo_apr, 0);
    // The plan was empty, so each debt was numbered after the ones before it: 1 to 5 in the order
    // they were typed.
    EXPECT_EQ(debt.order, i + 1);
    EXPECT_EQ(debt.table, 0);
  }
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
}

// The name field is 30 cells wide while a name may be 40 characters. While typing, the field shows
// the last 29 characters plus the blank cell under the cursor, so with 40 typed it shows
// characters 11 to 39.
TEST_F(HouseholdEntryFormTest, ANameScrollsInItsFieldAndTheFortyFirstCharacterIsRefused) {
  const std::string forty = "Municipal Employees Credit Union Loan 12";
  ASSERT_EQ(forty.size(), 40u);
  Script(forty);
  Then([this, &forty] {
    EXPECT_EQ(Value(kName), forty.substr(11, 29) + " ") << "the field follows the cursor"
                                                       << Screen();
    EXPECT_EQ(RefusalBeeps(), 0);
  });
  // The 3 would be the 41st character, so it is refused with one beep. Enter then leaves the
  // field, which at rest shows the first 29 characters and the mark.
  Script("3<Enter>");
  Then([this, &forty] {
    EXPECT_EQ(RefusalBeeps(), 1) << "the 41st character";
    EXPECT_EQ(Value(kName), forty.substr(0, 29) + "\xAF") << "cut with a mark at rest";
  });
  // The 5 is the rate. The rest skips the promotion and fills the balance and payment, then leaves
  // the form.
  Script("5<Enter><Enter>1000<Enter>30<Enter><Enter><Enter><Esc>");
  HouseholdEntryForm(plan);
  ASSERT_EQ(plan.Debts(), 1);
  // The stored name holds all 40 characters, without the refused one.
  EXPECT_EQ(plan.debts[0].name, forty);
}

TEST_F(HouseholdEntryFormTest, ARefusedValueIsAskedAgainAndTheDebtKeepsWhatWasTyped) {
  // Visa is given order 1, so the plan has an order and the debt being typed is record 2.
  plan.debts.push_back(MakeDebt("Visa", 18, 1000, 25, MinimumRule::kShrinking, 1));
  struct Case {
    const char* name;
    const char* before;   // keys up to the refused value
    const char* refused;  // the value and Enter
    std::string message;
    int row;  // of the field asked again
  };
  // Payment example: a balance of 250000 at 18 % owes 250000 × 0.18 / 12 = 3750 in a month, so a
  // payment of exactly 3750 is refused. With Visa and the new debt there are two debts, so an
  // order of 3 is out of range. VISA with blanks around it is refused because it differs from Visa
  // only in case and spacing. Feb 2027 is refused because the plan starts in March.
  const Case cases[] = {
      {"blank name", "", "   <Enter>", " Debt name can not be blank" + kEsc, kName},
      {"a name alike", "", " VISA <Enter>", " Debt 1 has this name already" + kEsc, kName},
      {"rate", "Car<Enter>", "100<Enter>", " Maximum Annual Percentage allowed is 99.99" + kEsc,
       kRate},
      {"promotion before the start", "Car<Enter>18<Enter>", "Feb 2027<Enter>",
       " Promotion ends before the plan starts, Mar 2027" + kEsc, kPromotionEnd},
      {"a month not understood", "Car<Enter>18<Enter>", "August<Enter>",
       " Type the month as Aug 2027 or 2027-08" + kEsc, kPromotionEnd},
      {"promotional rate", "Car<Enter>18<Enter>Dec 2027<Enter>", "-1<Enter>",
       " Promotional Rate can not be negative" + kEsc, kPromotionalRate},
      {"balance of ten million", "Car<Enter>18<Enter><Enter>", "10000000.00<Enter>",
       " Maximum Balance allowed is $9,999,999.99" + kEsc, kBalance},
      {"payment under the interest", "Car<Enter>18<Enter><Enter>250000<Enter>", "3750<Enter>",
       " Payment must be more than the interest of $3,750.00" + kEsc, kPayment},
      {"order", "Car<Enter>18<Enter><Enter>1000<Enter>30<Enter><Enter>", "3<Enter>",
       " Order must be from 1 to 2" + kEsc, kOrder},
  };
  // Each case runs the form once and ends with Esc, which drops the unfinished debt, so every case
  // starts again on record 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script(c.before);
    Script(c.refused);
    Then([this, &c] { ExpectAlert(c.message); });
    Script("x<Esc>");  // other keys do not close the box
    Then([this, &c] {
      EXPECT_EQ(Attr(kValueColumn, c.row), Colour(15, 4)) << "the same field again" << Screen();
      EXPECT_EQ(TextAt(kFormLeft, 9, 18), " Record Number: 2 ");
      // Only cases refused after the name field have Car typed in it.
      if (c.row > kName) {
        EXPECT_EQ(Value(kName, 3), "Car") << "nothing typed before is lost";
      }
    });
    Script("<Esc>");
    HouseholdEntryForm(plan);
    EXPECT_EQ(plan.Debts(), 1) << "Esc drops the debt being typed";
  }
}

// 10000000 is one cent over the largest balance allowed.
TEST_F(HouseholdEntryFormTest, TheBalanceOfTenMillionIsRefusedAndTheDebtIsFinishedAfterIt) {
  Script("Home<Enter>6<Enter><Enter>10000000<Enter>");
  Then([this] { ExpectAlert(" Maximum Balance allowed is $9,999,999.99" + kEsc); });
  Script("<Esc>");
  Then([this] {
    // The refused balance is cleared to 0, while the name and rate stay, the rate shown with two
    // decimals.
    EXPECT_EQ(Value(kBalance, 14), "0             ") << "asked again from nothing" << Screen();
    EXPECT_EQ(Value(kName, 4), "Home");
    EXPECT_EQ(Value(kRate, 4), "6.00");
  });
  // The largest balance is accepted. A payment of 60000 is over its monthly interest of about
  // 9999999.99 × 0.06 / 12 ≈ 50000.
  Script("9999999.99<Enter>60000<Enter><Enter><Enter><Esc>");
  HouseholdEntryForm(plan);
  ASSERT_EQ(plan.Debts(), 1);
  EXPECT_EQ(plan.debts[0].name, "Home");
  EXPECT_DOUBLE_EQ(plan.debts[0].apr, 6);
  EXPECT_DOUBLE_EQ(plan.debts[0].balance, 9999999.99);
  EXPECT_DOUBLE_EQ(plan.debts[0].payment, 60000);
}

// AddDebts gives orders 1 to 3. When the new debt takes place 1, each of the others moves back by
// one.
TEST_F(HouseholdEntryFormTest, ANewDebtPlacedFirstMovesTheOthersBack) {
  AddDebts(3);
  // The keys after the payment are Enter on the rule, then F6 and 1 on the order field.
  Script("Card<Enter>20<Enter><Enter>500<Enter>25<Enter><Enter><F6>1<Enter><Esc>");
  HouseholdEntryForm(plan);
  ASSERT_EQ(plan.Debts(), 4);
  EXPECT_EQ(plan.debts[3].order, 1);
  EXPECT_EQ(plan.debts[0].order, 2);
  EXPECT_EQ(plan.debts[1].order, 3);
  EXPECT_EQ(plan.debts[2].order, 4);
}

// Debts made with order 0 mean the plan has no payoff order.
TEST_F(HouseholdEntryFormTest, APlanWithoutAnOrderKeepsNoneUnlessOneIsGiven) {
  plan.debts.push_back(MakeDebt("A", 10, 100, 10));
  plan.debts.push_back(MakeDebt("B", 10, 100, 10));
  Script("C<Enter>0<Enter><Enter>100<Enter>5<Enter><Enter>");
  // The order field offers 0 rather than a place.
  Then([this] { EXPECT_EQ(Value(kOrder, 7), "0      ") << Screen(); });
  Script("<Enter>");
  Then([this] {
    ASSERT_EQ(plan.Debts(), 3);
    EXPECT_EQ(plan.debts[2].order, 0) << "C was added to a plan without an order";
  });
  Script("D<Enter>0<Enter><Enter>100<Enter>5<Enter><Enter><F6>2<Enter><Esc>");
  HouseholdEntryForm(plan);
  ASSERT_EQ(plan.Debts(), 4);
  // With D placed at 2, A, B and C are numbered 1, 3 and 4 in the order they appear in the list.
  EXPECT_EQ(plan.debts[0].order, 1) << "D's place numbers the others in their sequence";
  EXPECT_EQ(plan.debts[1].order, 3);
  EXPECT_EQ(plan.debts[2].order, 4);
  EXPECT_EQ(plan.debts[3].order, 2);
}

// The plan holds 99 debts, so the record opened is number 100.
TEST_F(HouseholdEntryFormTest, TheHundredthDebtIsTheLast) {
  AddDebts(99);
  Then([this] { EXPECT_EQ(TextAt(kFormLeft, 9, 20), " Record Number: 100 ") << Screen(); });
  Script("Last<Enter>1<Enter><Enter>100<Enter>5<Enter><Enter><Enter>");
  // Storing the 100th debt raises the limit alert at once.
  Then([this] { ExpectAlert(" Maximum number you can have is 100" + kEsc); });
  Script("<Esc>");
  HouseholdEntryForm(plan);
  ASSERT_EQ(plan.Debts(), 100);
  EXPECT_EQ(plan.debts[99].name, "Last");
  EXPECT_EQ(plan.debts[99].order, 100);

  const std::string before = Page();
  // On the second run the plan is already full, so only the alert appears and Esc ends the form
  // without drawing anything.
  Then([this] { ExpectAlert(" You have already reached the maximum of 100" + kEsc); });
  Script("<Esc>");
  HouseholdEntryForm(plan);
  EXPECT_EQ(plan.Debts(), 100) << "the 101st is refused";
  EXPECT_EQ(Page(), before) << "nothing else is drawn";
}

}  // namespace
