/*
 * Drives the three household setting screens (start month and year, liquidation plan with length,
 * and pledge money) through scripted keys, checking the drawn cells and what each screen stores
 * into the plan. Each test queues keys with Script and screen checks with Then, then calls the
 * screen function they are played against. The fixture keeps a copy of the starting plan, so
 * ExpectUnchanged can show that Esc, F7 or a refused value stored nothing. Months count from
 * January of the plan's first year, so moving the start year renumbers every promotion end and
 * one-time payment.
 */
#include "entry/household_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/entry_screen_fixture.h"
#include "help/help.h"
#include "tui/screen.h"

namespace {

const std::string kPressEsc = "     Press <Esc> ";

class HouseholdSettingsTest : public EntryScreenTest {
 protected:
  // Starts in February 2027 and runs 24 months, to January 2029; a card's promotion ends in
  // December 2027, one-time payments in April 2027 and March 2028.
  HouseholdSettingsTest() {
    plan.first_year = 2027;
    plan.start_month = 2;
    plan.months = 24;
    plan.pledge = 250;
    Debt card;
    card.name = "Store card";
    card.balance = 1200;
    card.apr = 26.99;
    card.payment = 50;
    card.promo_until = 12;
    plan.debts = {card};
    plan.extras = {{4, 2500}, {15, 100}};
    // before is copied after every field is set. A test that edits plan first must copy it again,
    // as the promotion test does.
    before = plan;
  }

  // The month whose grid cell has the bar; 0 when none or several do.
  int HighlightedMonth() const {
    int found = 0;
    for (int month = 1; month <= 12; ++month) {
      // Month m sits at column 18 + 11 * ((m - 1) % 4), row 11 + (m - 1) / 4, so June is at column
      // 29, row 12. A second cell in the bar's colours turns found to -1.
      const int column = 18 + 11 * ((month - 1) % 4), row = 11 + (month - 1) / 4;
      if (Attr(column, row) == Colour(0, 7)) found = found == 0 ? month : -1;
    }
    return found;
  }
  // A box of several lines from row 5 holds these lines, yellow on red.
  void ExpectAlertLines(const std::vector<std::string>& lines) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int row = 5 + static_cast<int>(i);
      // Only the first occurrence counts. The colour is read one past the 0-based index, which is
      // the line's first character, and a failed ASSERT leaves only this helper.
      const std::size_t at = Row(row).find(lines[i]);
      ASSERT_NE(at, std::string::npos) << lines[i] << Screen();
      EXPECT_EQ(Attr(static_cast<int>(at) + 1, row), Colour(14, 4));
    }
  }
  void ExpectUnchanged() const { EXPECT_TRUE(SameDebtPlan(plan, before)) << "nothing stored"; }

  DebtPlan plan;
  DebtPlan before;
};

// --- Start month and year ---

TEST_F(HouseholdSettingsTest, StartMonthLayout) {
  Then([this] {
    EXPECT_EQ(TextAt(18, 11, 42), " January    February   March      April   ") << Screen();
    EXPECT_EQ(TextAt(18, 13, 42), " September  October    November   December");
    EXPECT_EQ(TextAt(18, 9, 44), " Year" + std::string(7, ' ') + "2027" + std::string(28, ' '));
    EXPECT_EQ(Attr(30, 9), Colour(15, 4));
    EXPECT_EQ(TextAt(18, 10, 44), std::string(44, ' '));
    EXPECT_EQ(TextAt(16, 8, 1), "\xDA");
    EXPECT_EQ(Attr(16, 8), Colour(12, 4));
    EXPECT_EQ(TextAt(63, 14, 1), "\xD9");
    // The stored start month, February, carries the bar when the screen opens.
    EXPECT_EQ(HighlightedMonth(), 2);
    ExpectPrompt("Arrow keys  <Tab> Year  <Enter> Accept  <Esc> No Change  <F2> Previous");
  });
  // Tab moves the bar from the grid to the year field and swaps the key line.
  Script("<Tab>");
  Then([this] {
    EXPECT_EQ(Attr(30, 9), Colour(0, 7)) << "the year under the bar's colours" << Screen();
    ExpectPrompt("Year 1900-9999  <Tab> Month  <Enter> Accept  <Esc> No Change  <F2> Whoops");
  });
  Script("<Esc>");
  HouseholdStartMonthScreen(plan);
  ExpectUnchanged();
  // The screen clears the status line it used before it returns.
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
}

TEST_F(HouseholdSettingsTest, StartMovesWithPaymentsAndPromotionsInTheirMonths) {
  // February 2027 -> February 2026 -> October 2026 -> November 2026
  Script("<PgUp><Up><Right>");
  Then([this] {
    EXPECT_EQ(HighlightedMonth(), 11) << Screen();
    EXPECT_EQ(TextAt(30, 9, 4), "2026");
  });
  // Moving the start back a year adds 12 to every plan month: the promotion's 12 becomes 24, and
  // the payments' 4 and 15 become 16 and 27, naming the same calendar months. The length is kept.
  Script("<Enter>");
  HouseholdStartMonthScreen(plan);
  EXPECT_EQ(plan.first_year, 2026);
  EXPECT_EQ(plan.start_month, 11);
  EXPECT_EQ(plan.months, 24);
  EXPECT_EQ(plan.debts[0].promo_until, 24) << "December 2027";
  EXPECT_EQ(plan.extras[0].month, 16) << "April 2027";
  EXPECT_EQ(plan.extras[1].month, 27) << "March 2028";
}

TEST_F(HouseholdSettingsTest, ArrowKeysMoveOverTheGridWrapping) {
  plan.extras.clear();
  plan.debts[0].promo_until = 0;
  const struct {
    const char* key;
    int (*after)(int month);  // the month the key moves to, 1..12, by the grid's rows of four
  } moves[] = {
      {"<Up>", [](int m) { return (m + 7) % 12 + 1; }},
      {"<Down>", [](int m) { return (m + 3) % 12 + 1; }},
      {"<Left>", [](int m) { return (m + 10) % 12 + 1; }},
      {"<Right>", [](int m) { return m % 12 + 1; }},
  };
  // Extras and the promotion are cleared above, so all 48 moves are accepted. The grid wraps
  // within a year, so Up from January gives September, Right from December gives January, and the
  // year never changes.
  for (const auto& move : moves) {
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(move.key + std::to_string(month));
      plan.start_month = month;
      Script(std::string(move.key) + "<Enter>");
      HouseholdStartMonthScreen(plan);
      EXPECT_EQ(plan.start_month, move.after(month));
      EXPECT_EQ(plan.first_year, 2027);
    }
  }
}

TEST_F(HouseholdSettingsTest, YearTypedInItsField) {
  plan.extras.clear();
  plan.debts[0].promo_until = 0;
  // The year typed in its field survives Tab back to the grid, where Right then moves February to
  // March.
  Script("<Tab><F6>2031<Tab><Right>");
  Then([this] {
    EXPECT_EQ(TextAt(30, 9, 4), "2031") << Screen();
    EXPECT_EQ(HighlightedMonth(), 3) << "Tab went back to the grid";
  });
  Script("<Tab><F6>2032<Enter>");
  HouseholdStartMonthScreen(plan);
  EXPECT_EQ(plan.first_year, 2032);
  EXPECT_EQ(plan.start_month, 3);
}

TEST_F(HouseholdSettingsTest, YearOutsideTheFilesYearsIsRefused) {
  // Zero and negative text get the same range message as 1899.
  for (const char* year : {"1899", "0", "-2027"}) {
    SCOPED_TRACE(year);
    Script(std::string("<Tab><F6>") + year + "<Enter>");
    Then([this] { ExpectAlert(" Year must be from 1900 to 9999" + kPressEsc); });
    Script("<Esc>");
    Then([this] { EXPECT_EQ(TextAt(30, 9, 4), "2027") << "the field starts again" << Screen(); });
    Script("<Esc>");
    HouseholdStartMonthScreen(plan);
    ExpectUnchanged();
  }
  Script("<Tab><F6>1900<Enter>");  // the payments fall after the two years from January 1900
  // Only the first alert line is compared. The start stays February, so the plan ends in January
  // 1902, long before April 2027.
  Then([this] { ExpectAlertLines({" The one-time payment of $2,500.00 in Apr 2027 "}); });
  Script("<Esc><Esc>");
  HouseholdStartMonthScreen(plan);
  ExpectUnchanged();
}

TEST_F(HouseholdSettingsTest, StartThatWouldOrphanAPaymentIsRefused) {
  Script("<Right><Right><Right><Enter>");  // May 2027, after the payment of April
  Then([this] {
    ExpectAlertLines({" The one-time payment of $2,500.00 in Apr 2027 ",
                      " would come before the plan's start, May 2027" + kPressEsc});
  });
  Script("<Esc>");
  Then([this] { EXPECT_EQ(HighlightedMonth(), 5) << "the choice stays to be changed"; });
  Script("<Esc>");
  HouseholdStartMonthScreen(plan);
  ExpectUnchanged();

  Script("<Left><PgUp><Enter>");  // January 2026: the last month, December 2027
  Then([this] {
    ExpectAlertLines({" The one-time payment of $100.00 in Mar 2028 ",
                      " would come after the plan's last month, Dec 2027" + kPressEsc});
  });
  Script("<Esc><Esc>");
  HouseholdStartMonthScreen(plan);
  ExpectUnchanged();
}

TEST_F(HouseholdSettingsTest, StartAfterAPromotionEndsIsRefused) {
  plan.extras.clear();
  // Copied again because clearing the extras changed the plan; otherwise ExpectUnchanged would
  // compare against a plan that still has the payments.
  before = plan;
  Script("<Tab><F6>2028<Enter>");
  Then([this] {
    ExpectAlertLines({" The promotion of Store card ends in Dec 2027 ",
                      " before the new start, Feb 2028" + kPressEsc});
  });
  Script("<Esc>");
  Then([this] { EXPECT_EQ(TextAt(30, 9, 4), "2028") << "the year stays to be changed"; });
  // The cursor is still in the year field after the alert. Typing 2027 there restores the stored
  // year, so Enter stores a plan equal to before.
  Script("<F6>2027<Enter>");
  HouseholdStartMonthScreen(plan);
  ExpectUnchanged();
}

TEST_F(HouseholdSettingsTest, StartEscAndF2KeepTheStoredStart) {
  // Down moves February to June and the two PgDn keys step to 2029. F2 puts both back to the
  // stored February 2027 without leaving the screen.
  Script("<Down><PgDn><PgDn><F2>");
  Then([this] {
    EXPECT_EQ(HighlightedMonth(), 2) << Screen();
    EXPECT_EQ(TextAt(30, 9, 4), "2027");
  });
  // ShiftTab returns from the year field to the grid, and Esc from either place drops both the
  // month and the typed year.
  Script("<Down><PgDn><Tab><F6>2040<ShiftTab><Esc>");
  HouseholdStartMonthScreen(plan);
  ExpectUnchanged();
  Script("<Tab><F6>2040<Esc>");
  HouseholdStartMonthScreen(plan);
  ExpectUnchanged();
}

TEST_F(HouseholdSettingsTest, PageKeysStepTheYearWithinTheFilesYears) {
  plan.extras.clear();
  plan.debts[0].promo_until = 0;
  plan.first_year = 9998;
  // PgDn stops at 9999 and PgUp at 1900, staying inside the range the year field accepts.
  Script("<PgDn><PgDn><PgDn>");
  Then([this] { EXPECT_EQ(TextAt(30, 9, 4), "9999") << Screen(); });
  Script("<Enter>");
  HouseholdStartMonthScreen(plan);
  EXPECT_EQ(plan.first_year, 9999);

  plan.first_year = 1901;
  Script("<PgUp><PgUp><PgUp><PgDn><Enter>");
  HouseholdStartMonthScreen(plan);
  EXPECT_EQ(plan.first_year, 1901) << "1900 at the most, then one later";
}

// The screen under each window comes back as it was, with the status line cleared; F1 shows
// the help of the place.
TEST_F(HouseholdSettingsTest, ScreenUnderComesBackAndF1ShowsHelp) {
  struct Case {
    void (*run)(DebtPlan&);
    const char* help_title;
    const char* keys;  // after F1: closing the help, then the screen
  };
  // Each key string closes the help with x and then leaves the screen. The plan chooser's 13
  // months end before the March 2028 payment, so its Enter raises an alert; the first Esc closes
  // it and the second leaves.
  const Case cases[] = {
      {HouseholdStartMonthScreen, " Help - Start Month ", "x<Tab><Esc>"},
      {HouseholdPlanChooser, " Help - Debt Liquidation Plan ",
       "x<Tab><F6>13<Enter><Esc><Esc>"},
      {HouseholdPledgeScreen, " Help - Pledge Money ", "x<Esc>"},
  };
  HelpModuleStartup();
  tui::SetFieldHelp(ShowFieldHelp);
  for (int row = 2; row <= 23; ++row) {
    // Fills rows 2 to 23 with one letter per row and attributes that vary by row, so any cell a
    // window fails to restore shows up in the comparison.
    tui::WriteAt(1, row, 2 + row % 5, 0, std::string(80, static_cast<char>('a' + row)));
  }
  const std::string before_page = Page();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.help_title);
    Script("<F1>");
    Then([&] { EXPECT_NE(Screen().find(c.help_title), std::string::npos) << Screen(); });
    Script(c.keys);
    c.run(plan);
    ExpectUnchanged();
    // 23 * 160 bytes covers rows 1 to 23 and leaves out the status line, which is checked to be
    // blank instead.
    EXPECT_EQ(Page().substr(0, 23 * 160), before_page.substr(0, 23 * 160)) << Screen();
    EXPECT_EQ(StatusLine(), std::string(75, ' '));
  }
}

// --- Liquidation plan and length ---

TEST_F(HouseholdSettingsTest, PlanChooserLayout) {
  Then([this] {
    EXPECT_EQ(TextAt(10, 13, 56), std::string("Pledge Money Used Immediately    ") + "    " +
                                      " Plan 1 " + "   " + " Plan 2 ")
        << Screen();
    EXPECT_EQ(TextAt(10, 15, 56),
              " Plan Length in Months............... 24" + std::string(16, ' '));
    EXPECT_EQ(TextAt(8, 14, 1), "\xB3");
    EXPECT_EQ(TextAt(8, 16, 1), "\xC0");
    // The bar starts on the Plan 1 button at column 47.
    EXPECT_EQ(Attr(47, 13), Colour(0, 7));
    ExpectPrompt("Arrow Keys or 1 or 2  <Tab> Months  <Enter> Accept  <Esc> No Change");
  });
  Script("<Down>");
  Then([this] {
    ExpectPrompt("Months 1-600  <Tab> Plan  <Enter> Accept  <Esc> No Change  <F2> Whoops");
  });
  Script("<Esc>");
  HouseholdPlanChooser(plan);
  ExpectUnchanged();
}

TEST_F(HouseholdSettingsTest, PlanAndLengthStored) {
  // The digit 2 picks plan 2 directly. After 120 is typed, Up returns to the plan row, and Left
  // then Right land on plan 2 again, whose caption replaces plan 1's.
  Script("2<Tab><F6>120<Up><Left><Right>");
  Then([this] {
    EXPECT_EQ(TextAt(10, 13, 33), "Pledge Money Deferred By 1 Month ") << Screen();
    EXPECT_EQ(TextAt(48, 15, 3), "120");
  });
  Script("<Enter>");
  HouseholdPlanChooser(plan);
  EXPECT_EQ(plan.liquidation_plan, 2);
  EXPECT_EQ(plan.months, 120);

  // Storing plan 1 with 600 shows that the upper end of the range is accepted.
  Script("1<Tab><F6>600<Enter>");
  HouseholdPlanChooser(plan);
  EXPECT_EQ(plan.liquidation_plan, 1);
  EXPECT_EQ(plan.months, 600);
}

TEST_F(HouseholdSettingsTest, LengthOutsideOneTo600IsRefused) {
  for (const char* months : {"0", "601", "-1"}) {
    SCOPED_TRACE(months);
    Script(std::string("2<Tab><F6>") + months + "<Enter>");
    Then([this] { ExpectAlert(" Months must be from 1 to 600" + kPressEsc); });
    Script("<Esc>");
    // The refused text is replaced by the stored 24, padded to the field's three columns.
    Then([this] { EXPECT_EQ(TextAt(48, 15, 3), "24 ") << "the field starts again" << Screen(); });
    Script("<Esc>");
    HouseholdPlanChooser(plan);
    ExpectUnchanged();
  }
  Script("<Tab><F6>601<Tab>");  // left for the plan's row: checked all the same
  Then([this] { ExpectAlert(" Months must be from 1 to 600" + kPressEsc); });
  Script("<Esc><Esc>");
  HouseholdPlanChooser(plan);
  ExpectUnchanged();
}

TEST_F(HouseholdSettingsTest, LengthEndingBeforeAPaymentIsRefused) {
  Script("<Tab><F6>13<Enter>");  // to February 2028, before the payment of March 2028
  Then([this] {
    ExpectAlertLines({" The one-time payment of $100.00 in Mar 2028 ",
                      " would come after the plan's last month, Feb 2028" + kPressEsc});
  });
  // Esc closes the alert with the cursor still in the months field. So 14, which ends in March
  // 2028, is typed over it and stored.
  Script("<Esc><F6>14<Enter>");
  HouseholdPlanChooser(plan);
  EXPECT_EQ(plan.months, 14);
}

TEST_F(HouseholdSettingsTest, PlanChooserEscKeepsBoth) {
  // Esc after a choice on either row drops both the plan and the typed length.
  Script("2<Tab><F6>50<Tab><Esc>");
  HouseholdPlanChooser(plan);
  ExpectUnchanged();
  Script("<Right><Tab><F6>50<F7>");  // F7 leaves unchanged, as in the pledge money field
  HouseholdPlanChooser(plan);
  ExpectUnchanged();
}

// --- Pledge money ---

TEST_F(HouseholdSettingsTest, PledgeLayoutAndStored) {
  Then([this] {
    // The stored pledge of 250 is written after the dotted label, from column 45.
    EXPECT_EQ(TextAt(18, 12, 44), " Enter Pledge Money....... 250" + std::string(14, ' '))
        << Screen();
    ExpectPrompt("Input a number    <Enter> Accept   <Esc> No Change    <F2> Whoops");
  });
  // 999999.99 is the largest pledge accepted, and below, 1000000 written with a decimal is still
  // refused.
  Script("<F6>999999.99<Enter>");
  HouseholdPledgeScreen(plan);
  EXPECT_EQ(plan.pledge, 999999.99);
}

TEST_F(HouseholdSettingsTest, PledgeOverItsLimitOrNegativeIsRefused) {
  const struct {
    const char* typed;
    std::string message;
  } cases[] = {
      {"1000000", " Maximum Pledge Money allowed is $999,999.99" + kPressEsc},
      {"1000000.0", " Maximum Pledge Money allowed is $999,999.99" + kPressEsc},
      {"-5", " Pledge Money can not be a negative number" + kPressEsc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Script(std::string("<F6>") + c.typed + "<Enter>");
    Then([&] { ExpectAlert(c.message); });
    Script("<Esc>");
    Then([this] { EXPECT_EQ(TextAt(45, 12, 4), "250 ") << "the stored pledge again" << Screen(); });
    Script("<Esc>");
    HouseholdPledgeScreen(plan);
    ExpectUnchanged();
  }
  // Esc after typing, without Enter, keeps the stored pledge.
  Script("<F6>1234<Esc>");
  HouseholdPledgeScreen(plan);
  ExpectUnchanged();
}

}  // namespace
