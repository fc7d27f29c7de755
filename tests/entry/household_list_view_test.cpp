/*
 * Drives the household debt list with scripted keys and checks it cell by cell. The checks cover
 * the settings row, the column headings, one row per debt under a highlighted bar and the two
 * key-help lines that Alt-F1 swaps. The fixture subclass adds a three-debt sample household, a
 * search for the bar's row and a comparison of page snapshots that shows which rows a key redrew.
 * Further cases cover long names cut with a mark, scrolling a hundred debts, update, delete with
 * its question, adding from the list and a monochrome screen.
 */
#include "entry/household_list_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "entry/household_screen_fixture.h"

namespace {

const std::string kFirstKeyLine =
    "Use arrow keys  <Enter> Update   <F5> Add   <F9> Delete   <Esc> When done  ";
const std::string kSecondKeyLine =
    "<Alt><F1> Keys  <F2> Month  <F3> Plan  <F4> Pledge  <F6> One-time payments ";

std::string Repeated(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// An 80-character row of blanks with texts placed at their columns.
std::string Placed(std::vector<std::pair<int, std::string>> parts) {
  std::string row(80, ' ');
  // Columns count from 1, so each text starts at string index column − 1 and overwrites the blanks
  // there.
  for (const auto& [column, text] : parts) row.replace(column - 1, text.size(), text);
  return row;
}

// A debt's row between the frame's sides: the order, the name, the rate, the balance, the
// payment, the rule and the promotion in their columns.
std::string DebtRow(const std::string& order, const std::string& name, const std::string& rate,
                    const std::string& balance, const std::string& payment,
                    const std::string& rule, const std::string& promotion = "") {
  // Order, rate, balance and payment are right-aligned to end at columns 5, 30, 43 and 56. For
  // example, the rate 22.99 takes columns 26 to 30. The rule starts at column 58 and the promotion
  // at 65.
  return Placed({{2, "\xB3"}, {6 - static_cast<int>(order.size()), order}, {7, name},
                 {31 - static_cast<int>(rate.size()), rate},
                 {44 - static_cast<int>(balance.size()), balance},
                 {57 - static_cast<int>(payment.size()), payment}, {58, rule}, {65, promotion},
                 {79, "\xB3"}});
}

class HouseholdListViewTest : public HouseholdScreenTest {
 protected:
  // The debts are stored with orders 2, 3 and 1, so the list shows them in stored sequence, not
  // payoff order. Only the store card has a promotion.
  void AddHouseholdA() {
    plan.debts.push_back(MakeDebt("Visa Card", 22.99, 4850, 120, MinimumRule::kShrinking, 2));
    Debt store = MakeDebt("Store card", 26.99, 1200, 50, MinimumRule::kFixed, 3);
    store.promo_until = 8;
    plan.debts.push_back(store);
    plan.debts.push_back(MakeDebt("Home loan", 6.75, 285000, 1848.5, MinimumRule::kFixed, 1));
  }
  // The row (8 to 22) whose 76 cells all carry the bar's colours; 0 when none does, -1 when
  // several do.
  int BarRow() const {
    // The first fully painted row is recorded, and a second one turns the result into −1.
    int found = 0;
    for (int row = 8; row <= 22; ++row) {
      bool painted = true;
      // Columns 3 to 78 are the 76 cells between the frame's sides at columns 2 and 79.
      for (int column = 3; column <= 78; ++column) painted &= Attr(column, row) == Colour(15, 4);
      if (painted) found = found == 0 ? row : -1;
    }
    return found;
  }
  std::string NameOnRow(int row) const { return TextAt(7, row, 18); }
  // The rows of the page (1 first) that differ between two pictures of it.
  static std::vector<int> ChangedRows(const std::string& a, const std::string& b) {
    std::vector<int> rows;
    for (int row = 1; row <= 25; ++row) {
      // Each screen row is 160 bytes: 80 cells, each a character byte and an attribute byte.
      if (a.substr((row - 1) * 160, 160) != b.substr((row - 1) * 160, 160)) rows.push_back(row);
    }
    return rows;
  }
};

// With no debts, only the message box is shown, and after Esc the page is exactly as before.
TEST_F(HouseholdListViewTest, AnEmptyPlanShowsOnlyTheBox) {
  const std::string before = Page();
  Then([this] {
    EXPECT_EQ(TextAt(13, 5, 54), "There are currently no records to view     Press <Esc>")
        << Screen();
  });
  Script("<Esc>");
  HouseholdListView(plan);
  EXPECT_EQ(Page(), before);
}

TEST_F(HouseholdListViewTest, OpeningScreenIsCellExact) {
  AddHouseholdA();
  // Two one-time payments show a count of 2 at the end of the settings row, and 999,999.99 is the
  // widest pledge.
  plan.extras.push_back({5, 2500});
  plan.extras.push_back({9, 800});
  plan.liquidation_plan = 2;
  plan.pledge = 999999.99;
  Then([this] {
    EXPECT_EQ(Row(3), " \xC3" + Repeated('\xC4', 17) + "\xC1" + Repeated('\xC4', 40) + "\xC1" +
                          Repeated('\xC4', 17) + "\xB4 ")
        << Screen();
    EXPECT_EQ(Row(4), Placed({{2, "\xB3"}, {4, "Plan"}, {9, "2 Deferred"}, {21, "Start"},
                              {27, "Mar 2027"}, {37, "Months"}, {44, "600"}, {49, "Pledge"},
                              {56, "999,999.99"}, {68, "One-time"}, {77, "2"}, {79, "\xB3"}}));
    const std::string rule = " \xC3" + Repeated('\xC4', 76) + "\xB4 ";
    EXPECT_EQ(Row(5), rule);
    EXPECT_EQ(Row(6), Placed({{2, "\xB3"}, {3, "Ord"}, {7, "Debt"}, {28, "APR"}, {37, "Balance"},
                              {50, "Payment"}, {58, "Rule"}, {65, "Promotion"}, {79, "\xB3"}}));
    EXPECT_EQ(Row(7), rule);
    // The rows follow the plan's sequence, which is why the orders read 2, 3, 1.
    EXPECT_EQ(Row(8), DebtRow("2", "Visa Card", "22.99", "4,850.00", "120.00", "Shrink"));
    // A promotion shows its rate, 0.00 here, and then the month it ends.
    EXPECT_EQ(Row(9), DebtRow("3", "Store card", "26.99", "1,200.00", "50.00", "Fixed",
                              " 0.00 Aug 2027"));
    EXPECT_EQ(Row(10), DebtRow("1", "Home loan", "6.75", "285,000.00", "1,848.50", "Fixed"));
    for (int row = 11; row <= 22; ++row) {
      EXPECT_EQ(Row(row), Placed({{2, "\xB3"}, {79, "\xB3"}})) << row;
    }
    EXPECT_EQ(Row(23), " \xC3" + Repeated('\xC4', 76) + "\xB4 ");
    EXPECT_EQ(StatusLine(), kFirstKeyLine);
    struct Colouring {
      int column, row, foreground, background;
    };
    // Each entry is a column, a row and a colour pair. The bar's pair covers row 8 at both ends,
    // while rows 9 and 10 carry the plain debt colours.
    const Colouring colours[] = {
        {2, 3, 4, 0}, {79, 5, 4, 0}, {4, 4, 2, 0},  {9, 4, 3, 0},  {27, 4, 3, 0},
        {56, 4, 3, 0}, {77, 4, 3, 0}, {68, 4, 2, 0}, {3, 6, 2, 0},  {65, 6, 2, 0},
        {3, 8, 15, 4}, {78, 8, 15, 4}, {3, 9, 3, 0}, {78, 10, 3, 0}, {4, 24, 7, 0},
    };
    for (const Colouring& c : colours) {
      EXPECT_EQ(Attr(c.column, c.row), Colour(c.foreground, c.background))
          << "column " << c.column << ", row " << c.row;
    }
    EXPECT_EQ(BarRow(), 8);
  });
  // Alt-F1 swaps the key-help line, and pressing it again brings the first line back.
  Script("<AltF1>");
  Then([this] { EXPECT_EQ(StatusLine(), kSecondKeyLine) << "it names the one-time payments"; });
  Script("<AltF1>");
  Then([this] { EXPECT_EQ(StatusLine(), kFirstKeyLine); });
  Script("<Esc>");
  const std::string before = Page();
  HouseholdListView(plan);
  // The first 23 rows come back as they were, and the status line is blanked.
  EXPECT_EQ(Page().substr(0, 23 * 160), before.substr(0, 23 * 160)) << "the screen comes back";
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
}

// The settings close up to one blank apart when the largest values would not fit two apart,
// and a count of one-time payments no plan is likely to have is cut at the frame.
TEST_F(HouseholdListViewTest, TheSettingsFitThePanelRowWhateverTheirValues) {
  AddHouseholdA();
  plan.pledge = 999999.99;
  plan.start_month = 9;
  plan.extras.resize(1000, ExtraPayment{9, 1});
  Then([this] {
    EXPECT_EQ(Row(4), Placed({{2, "\xB3"}, {4, "Plan"}, {9, "1 Immediate"}, {21, "Start"},
                              {27, "Sep 2027"}, {36, "Months"}, {43, "600"}, {47, "Pledge"},
                              {54, "999,999.99"}, {65, "One-time"}, {74, "1000"}, {79, "\xB3"}}))
        << Screen();
  });
  Script("<Esc>");
  HouseholdListView(plan);
  // A six-digit count fits only five cells: One-time and a blank take columns 65 to 73, so 74 to
  // 78 hold 10000 before the side at 79.
  plan.extras.resize(100000, ExtraPayment{9, 1});
  Then([this] {
    EXPECT_EQ(Row(4).substr(64), "One-time 10000\xB3 ") << Screen();
  });
  Script("<Esc>");
  HouseholdListView(plan);
}

TEST_F(HouseholdListViewTest, ALongNameIsCutWithAMarkAndWholeInTheForm) {
  // The 32-character name shows 17 characters and the mark in the 18-cell name column.
  plan.debts.push_back(MakeDebt("Municipal Employees Credit Union", 5, 1000, 30));
  Then([this] { EXPECT_EQ(NameOnRow(8), "Municipal Employe\xAF") << Screen(); });
  Script("<Enter>");
  // The form shows the first 30 characters. End scrolls to 29 characters from the fourth one, plus
  // the blank cell under the cursor.
  Then([this] { EXPECT_EQ(Value(kName), "Municipal Employees Credit Uni") << Screen(); });
  Script("<End>");
  Then([this] { EXPECT_EQ(Value(kName), "icipal Employees Credit Union ") << Screen(); });
  // The first Esc leaves the form and the second leaves the list.
  Script("<Esc><Esc>");
  HouseholdListView(plan);
}

TEST_F(HouseholdListViewTest, AHundredDebtsScrollUnderTheBarWithOnlyTheChangedRowsRedrawn) {
  AddDebts(100);
  // The snapshot lives in a shared string, so each deferred check captures it by value and still
  // reads what an earlier check stored.
  auto page = std::make_shared<std::string>();
  Then([this, page] {
    EXPECT_EQ(NameOnRow(8), "Debt 1            ") << Screen();
    EXPECT_EQ(NameOnRow(22), "Debt 15           ");
    EXPECT_EQ(BarRow(), 8);
    *page = Page();
  });
  Script("<Down>");
  Then([this, page] {
    EXPECT_EQ(BarRow(), 9);
    // A move within the page redraws only the row the bar left and the row it reached.
    EXPECT_EQ(ChangedRows(*page, Page()), (std::vector<int>{8, 9})) << "the bar moved alone";
  });
  Script("<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>");
  Then([this, page] {
    EXPECT_EQ(BarRow(), 22);
    EXPECT_EQ(NameOnRow(8), "Debt 1            ");
    *page = Page();
  });
  // Down from the last row gives {15, 1}: every debt row is redrawn, and nothing outside rows 8 to
  // 22 is.
  Script("<Down>");
  Then([this, page] {
    EXPECT_EQ(NameOnRow(8), "Debt 2            ") << "the page turned one row" << Screen();
    EXPECT_EQ(NameOnRow(22), "Debt 16           ");
    EXPECT_EQ(BarRow(), 22);
    std::vector<int> rows;
    for (int row = 8; row <= 22; ++row) rows.push_back(row);
    EXPECT_EQ(ChangedRows(*page, Page()), rows) << "nothing but the debts' rows";
  });
  Script("<End>");
  Then([this] {
    EXPECT_EQ(NameOnRow(8), "Debt 86           ") << Screen();
    EXPECT_EQ(NameOnRow(22), "Debt 100          ");
    // The order column of the last row shows 100.
    EXPECT_EQ(TextAt(3, 22, 3), "100");
    EXPECT_EQ(BarRow(), 22);
  });
  Script("<PgUp>");
  Then([this] {
    // PgUp from {99, 85} gives {84, 70}, so row 22 holds debt index 84, Debt 85.
    EXPECT_EQ(NameOnRow(22), "Debt 85           ") << "the bar keeps its row" << Screen();
    EXPECT_EQ(BarRow(), 22);
  });
  Script("<Home>");
  Then([this] {
    EXPECT_EQ(NameOnRow(8), "Debt 1            ");
    EXPECT_EQ(BarRow(), 8);
  });
  Script("<PgDn>");
  Then([this] {
    // PgDn from {0, 0} gives {15, 15}, so Debt 16 heads the page under the bar.
    EXPECT_EQ(NameOnRow(8), "Debt 16           ") << Screen();
    EXPECT_EQ(BarRow(), 8);
  });
  Script("<Up>");
  Then([this] {
    // Up from {15, 15} gives {14, 14}.
    EXPECT_EQ(NameOnRow(8), "Debt 15           ") << "Up off the first row turns back";
    EXPECT_EQ(BarRow(), 8);
  });
  Script("<F5>");
  // With 100 debts, F5 shows the limit alert instead of opening the form.
  Then([this] { ExpectAlert(" You have already reached the maximum of 100     Press <Esc> "); });
  Script("<Esc>");
  Then([this] {
    EXPECT_EQ(NameOnRow(8), "Debt 15           ") << "the list as it was" << Screen();
    EXPECT_EQ(BarRow(), 8);
    EXPECT_EQ(StatusLine(), kFirstKeyLine);
  });
  Script("<Esc>");
  HouseholdListView(plan);
  EXPECT_EQ(plan.Debts(), 100) << "the 101st was refused";
}

TEST_F(HouseholdListViewTest, UpdateAndDelete) {
  AddHouseholdA();
  // Enter opens the form on the debt under the bar, the second one.
  Script("<Down><Enter>");
  Then([this] { EXPECT_EQ(Value(kName, 10), "Store card") << "the debt under the bar"; });
  // The store card has a promotion, so four Downs move from the name to the balance. After F7 the
  // list row shows the new balance, so the update was stored.
  Script("<Down><Down><Down><Down><F6>1500<F7>");
  Then([this] {
    EXPECT_EQ(Row(9), DebtRow("3", "Store card", "26.99", "1,500.00", "50.00", "Fixed",
                              " 0.00 Aug 2027"))
        << Screen();
    EXPECT_EQ(BarRow(), 9) << "the bar stays on its debt";
  });
  // Esc leaves the form without storing the changed name or order.
  Script("<Enter><F6>Changed<Tab><F6>1<Esc>");
  Then([this] {
    EXPECT_EQ(NameOnRow(9), "Store card        ") << "Esc keeps the old record" << Screen();
    EXPECT_DOUBLE_EQ(plan.debts[1].apr, 26.99);
  });
  Script("<F9>");
  Then([this] { ExpectAlert(" Delete Store card?   (Y)es  (N)o "); });
  Script("n");
  Then([this] {
    EXPECT_EQ(plan.Debts(), 3) << "No keeps it";
    EXPECT_EQ(NameOnRow(9), "Store card        ");
  });
  // Deleting the store card moves Home loan up into row 9, and the bar stays on row 9.
  Script("<F9>y");
  Then([this] {
    ASSERT_EQ(plan.Debts(), 2);
    EXPECT_EQ(Row(9), DebtRow("1", "Home loan", "6.75", "285,000.00", "1,848.50", "Fixed"))
        << "the debt that followed moved up" << Screen();
    EXPECT_EQ(Row(10), Placed({{2, "\xB3"}, {79, "\xB3"}}));
    EXPECT_EQ(BarRow(), 9);
  });
  // Home loan, order 1, was the last row, so the bar moves up to Visa. Visa's order closes up from
  // 2 to 1.
  Script("<F9>Y");
  Then([this] {
    ASSERT_EQ(plan.Debts(), 1);
    EXPECT_EQ(BarRow(), 8) << "the last debt went: the bar moves up";
    EXPECT_EQ(TextAt(3, 8, 3), "  1") << "the orders close up behind the deleted one";
  });
  // Esc at the question counts as No.
  Script("<F9><Esc>");
  Then([this] { EXPECT_EQ(plan.Debts(), 1) << "Esc is no"; });
  // Deleting the only debt closes the list, so no final Esc is queued.
  Script("<F9>y");
  HouseholdListView(plan);
  EXPECT_TRUE(plan.debts.empty()) << "the view closed with its only debt";
}

// A 30-character name fits the question whole, while 32 characters are cut to 29 and the mark.
TEST_F(HouseholdListViewTest, TheDeleteQuestionNamesTheDebtCutToFitTheBox) {
  const std::string thirty = "Municipal Employees Credit Uni";
  plan.debts.push_back(MakeDebt(thirty, 5, 1000, 30));
  plan.debts.push_back(MakeDebt(thirty + "on", 5, 1000, 30));
  Script("<F9>");
  Then([this, &thirty] { ExpectAlert(" Delete " + thirty + "?   (Y)es  (N)o "); });
  Script("n<Down><F9>");
  Then([this, &thirty] {
    ExpectAlert(" Delete " + thirty.substr(0, 29) + "\xAF?   (Y)es  (N)o ");
  });
  Script("n<Esc>");
  HouseholdListView(plan);
  EXPECT_EQ(plan.Debts(), 2);
}

TEST_F(HouseholdListViewTest, AddingADebtFromTheListShowsIt) {
  AddHouseholdA();
  // End puts the bar on row 10. The added Car loan takes order 4, after the existing orders, and
  // the Esc on the next blank record returns to the list.
  Script("<End><F5>Car loan<Enter>6.49<Enter><Enter>18400<Enter>412.5<Enter><Enter><Enter>");
  Script("<Esc>");
  Then([this] {
    EXPECT_EQ(Row(11), DebtRow("4", "Car loan", "6.49", "18,400.00", "412.50", "Fixed"))
        << Screen();
    EXPECT_EQ(BarRow(), 10) << "the bar stays where it was";
    EXPECT_EQ(StatusLine(), kFirstKeyLine);
  });
  Script("<Esc>");
  HouseholdListView(plan);
  EXPECT_EQ(plan.Debts(), 4);
}

TEST_F(HouseholdListViewTest, OnAMonochromeScreenTheBarIsInReverseVideo) {
  // In monochrome mode, the bar's row carries attribute 0x70 and the other rows carry 0x07.
  machine.SetVideoMode(platform::kMonochromeMode);
  AddHouseholdA();
  Script("<Down>");
  Then([this] {
    EXPECT_EQ(Attr(3, 9), 0x70) << Screen();
    EXPECT_EQ(Attr(78, 9), 0x70);
    EXPECT_EQ(Attr(3, 8), 0x07);
  });
  Script("<Esc>");
  HouseholdListView(plan);
}

}  // namespace
