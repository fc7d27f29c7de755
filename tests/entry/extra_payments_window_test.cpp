/*
 * Drives the one-time payments window with scripted keys and checks what it draws and what it
 * leaves in the plan. Checks passed to Then belong to the point in the key script where they are
 * given. The window itself runs only at the ExtraPaymentsWindow(plan) call near the end of each
 * test, so the whole script must end in <F7> or <Esc>. Each test starts from a fixture plan and a
 * copy of it. After the window closes, the test compares the plan with that copy or reads its
 * payments back as month:amount text.
 */
#include "entry/extra_payments_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/entry_screen_fixture.h"
#include "tui/screen.h"

namespace {

const std::string kPressEsc = "     Press <Esc> ";
const std::string kKeyLine =
    "<Enter> Update   <F5> Add   <F9> Delete   <F7> Done   <Esc> Abandon";
// The list fills columns 25 to 54 on rows 7 to 20. Row 21 (kFirstRow + kRows) is the frame's
// bottom edge, where the range note appears.
constexpr int kLeft = 25, kFirstRow = 7, kRows = 14, kWidth = 30;
// Where the add and update form shows its month and amount fields.
constexpr int kFormFieldColumn = 44, kMonthRow = 12, kAmountRow = 13;

// A window row as it lists a payment: the month, and the amount ending in the row's 27th cell.
std::string Listed(const std::string& month, const std::string& amount) {
  // Example: amount "50.00" pads " Apr 2027" to 22 cells, so the amount fills cells 23 to 27, and
  // the row is then padded to 30.
  std::string row = " " + month;
  row.resize(27 - amount.size(), ' ');
  row += amount;
  row.resize(kWidth, ' ');
  return row;
}

class ExtraPaymentsWindowTest : public EntryScreenTest {
 protected:
  // Starts in February 2027 and runs 24 months, to January 2029; one-time payments as a plan
  // file may list them, out of month order.
  ExtraPaymentsWindowTest() {
    plan.first_year = 2027;
    plan.start_month = 2;
    plan.months = 24;
    // Months count from January of first_year, so 4 is Apr 2027, 15 is Mar 2028 and 25 is Jan
    // 2029. The third field is the payment's place in the file's table, as the add test expects.
    plan.extras = {{15, 100, 1}, {4, 2500, 2}, {4, 50, 3}};
    // The copy that ExpectUnchanged compares against after an abandoned or empty session.
    before = plan;
  }

  std::string WindowRow(int row) const { return TextAt(kLeft, kFirstRow + row, kWidth); }
  // The row (0 first) under the bar, -1 when none is and -2 when several are.
  int BarRow() const {
    int found = -1;
    for (int row = 0; row < kRows; ++row) {
      // The bar is black on white; both ends of the row must carry it.
      if (Attr(kLeft, kFirstRow + row) == Colour(0, 7)) {
        EXPECT_EQ(Attr(kLeft + kWidth - 1, kFirstRow + row), Colour(0, 7)) << "the whole row";
        // A second highlighted row turns found into -2, and it stays -2 because later hits no
        // longer see -1.
        found = found == -1 ? row : -2;
      }
    }
    return found;
  }
  // The months and amounts of the plan's payments, in its order.
  std::string Stored() const {
    std::string text;
    for (const ExtraPayment& p : plan.extras) {
      // Amounts print with two decimals and no thousands commas, as the expected strings show.
      text += std::to_string(p.month) + ":" + MoneyText(p.amount, 0, 2) + " ";
    }
    return text;
  }
  void ExpectUnchanged() const { EXPECT_TRUE(SameDebtPlan(plan, before)) << Stored(); }

  DebtPlan plan;
  DebtPlan before;
};

TEST_F(ExtraPaymentsWindowTest, ListsThePaymentsInMonthOrder) {
  Then([this] {
    EXPECT_NE(Row(5).find(" One-Time Payments "), std::string::npos) << Screen();
    EXPECT_EQ(TextAt(kLeft, 6, kWidth), " Month               Amount   ");
    EXPECT_EQ(Attr(kLeft + 1, 6), Colour(14, 1));
    // Both April payments keep the file's order within the month: 2,500.00 before 50.00.
    EXPECT_EQ(WindowRow(0), Listed("Apr 2027", "2,500.00"));
    EXPECT_EQ(WindowRow(1), Listed("Apr 2027", "50.00"));
    EXPECT_EQ(WindowRow(2), Listed("Mar 2028", "100.00"));
    EXPECT_EQ(WindowRow(3), std::string(kWidth, ' '));
    EXPECT_EQ(Attr(kLeft, kFirstRow + 1), Colour(15, 1));
    EXPECT_EQ(BarRow(), 0);
    // While all three payments fit, the bottom edge is only frame line.
    EXPECT_EQ(TextAt(kLeft, kFirstRow + kRows, kWidth), std::string(kWidth, '\xC4'))
        << "no range note while every payment shows";
    EXPECT_EQ(TextAt(kLeft - 2, kFirstRow + kRows, 1), "\xC0") << "the frame's corner";
    ExpectPrompt(kKeyLine);
  });
  // Three Downs from row 0 stop at row 2.
  Script("<Down><Down><Down>");
  Then([this] { EXPECT_EQ(BarRow(), 2) << "the bar stops at the last payment"; });
  Script("<Up>");
  Then([this] { EXPECT_EQ(BarRow(), 1); });
  Script("<F7>");
  ExtraPaymentsWindow(plan);
  ExpectUnchanged();
  // F7 with no edits leaves the payments in the file's unsorted order.
  EXPECT_EQ(Stored(), "15:100.00 4:2500.00 4:50.00 ")
      << "no change: the file's order stays as it was";
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
}

TEST_F(ExtraPaymentsWindowTest, AddStoresWithF7InMonthOrder) {
  // With the bar on an April payment, the Add form offers that payment's month.
  Script("<Down><F5>");
  Then([this] {
    EXPECT_NE(Row(9).find(" Add One-Time Payment "), std::string::npos) << Screen();
    EXPECT_EQ(TextAt(22, 10, 26), " From Feb 2027 to Jan 2029");
    EXPECT_EQ(TextAt(22, kMonthRow, 30), " Month............... Apr 2027");
    EXPECT_EQ(Attr(kFormFieldColumn, kMonthRow), Colour(15, 4)) << "the month is edited";
    ExpectPrompt("Payment Month    <F2> Whoops  <Enter> Amount  <Esc> Abandon  <F7> Done");
  });
  Script("<F6>jun 2027<Enter>");
  Then([this] {
    EXPECT_EQ(Attr(kFormFieldColumn, kAmountRow), Colour(15, 4)) << Screen();
    ExpectPrompt("Payment Amount   <F2> Whoops  <Enter> Keep  <Esc> Abandon  <F7> Done");
  });
  Script("<F6>300.5<Enter>");
  Then([this] {
    EXPECT_EQ(WindowRow(2), Listed("Jun 2027", "300.50")) << Screen();
    EXPECT_EQ(BarRow(), 2) << "the bar on the added payment";
  });
  // A month typed as 2027-04 is accepted too. The third April payment goes after the two already
  // there, so the bar lands on row 2.
  Script("<F5><F6>2027-04<Tab><F6>7<F7>");  // a third in April: after the other two
  Then([this] { EXPECT_EQ(BarRow(), 2) << Screen(); });
  Script("<F7>");
  ExtraPaymentsWindow(plan);
  // After edits, F7 stores the list sorted by month.
  EXPECT_EQ(Stored(), "4:2500.00 4:50.00 4:7.00 6:300.50 15:100.00 ");
  // The 2,500.00 payment came from the file with table place 2.
  EXPECT_EQ(plan.extras[0].table, 2) << "each payment keeps its place in the file";
  EXPECT_EQ(plan.extras[2].table, 0) << "a typed payment has none";
}

TEST_F(ExtraPaymentsWindowTest, UpdateMovesAPaymentToItsNewMonth) {
  Script("<Down><Enter>");
  Then([this] {
    EXPECT_NE(Row(9).find(" Update One-Time Payment "), std::string::npos) << Screen();
    // The update form shows the stored amount unformatted, as "50".
    EXPECT_EQ(TextAt(22, kAmountRow, 24), " Amount.............. 50");
  });
  Script("<Enter>");
  Then([this] {
    EXPECT_EQ(TextAt(kFormFieldColumn, kAmountRow, 3), "50 ") << "the stored amount" << Screen();
  });
  Script("<F6>0<Enter>");
  // A zero amount is refused. Esc returns to the amount field with 50 offered again, not the
  // refused 0.
  Then([this] { ExpectAlert(" Amount must be greater than $0.00" + kPressEsc); });
  Script("<Esc>");
  Then([this] {
    EXPECT_EQ(TextAt(kFormFieldColumn, kAmountRow, 3), "50 ") << "offered again" << Screen();
  });
  Script("<F6>75<Enter>");
  Then([this] {
    EXPECT_EQ(WindowRow(1), Listed("Apr 2027", "75.00")) << Screen();
    EXPECT_EQ(BarRow(), 1);
  });
  // Row 0 is the Apr 2027 payment of 2,500.00. Moving it to Jan 2029 sends it to the end of the
  // list, and the bar follows it to row 2.
  Script("<Up><Enter><F6>Jan 2029<F7>");
  Then([this] {
    EXPECT_EQ(WindowRow(2), Listed("Jan 2029", "2,500.00")) << Screen();
    EXPECT_EQ(BarRow(), 2) << "the bar follows the payment";
  });
  Script("<F7>");
  ExtraPaymentsWindow(plan);
  EXPECT_EQ(Stored(), "4:75.00 15:100.00 25:2500.00 ");
}

TEST_F(ExtraPaymentsWindowTest, DeleteAsksFirst) {
  // The bar is on row 2, the Mar 2028 payment of 100.00.
  Script("<Down><Down><F9>");
  Then([this] {
    EXPECT_NE(Row(5).find(" Delete the payment of $100.00 in Mar 2028?   (Y)es  (N)o "),
              std::string::npos)
        << Screen();
  });
  Script("n");
  Then([this] { EXPECT_EQ(WindowRow(2), Listed("Mar 2028", "100.00")) << Screen(); });
  Script("<F9><Esc>");
  Then([this] { EXPECT_EQ(WindowRow(2), Listed("Mar 2028", "100.00")) << "Esc keeps it"; });
  Script("<F9>y");
  Then([this] {
    EXPECT_EQ(WindowRow(2), std::string(kWidth, ' ')) << Screen();
    // Deleting the last row moves the bar up to the new last row.
    EXPECT_EQ(BarRow(), 1) << "the last payment went: the bar moves up";
  });
  // An uppercase Y also confirms; two deletions empty the list.
  Script("<Home><F9>Y<F9>Y");
  Then([this] {
    EXPECT_EQ(WindowRow(0), " None yet: <F5> adds one" + std::string(6, ' ')) << Screen();
    EXPECT_EQ(BarRow(), -1);
  });
  // With an empty list these keys do nothing, and F7 still closes the window.
  Script("<F9><Enter><Down>");  // nothing to delete, update or move
  Script("<F7>");
  ExtraPaymentsWindow(plan);
  EXPECT_TRUE(plan.extras.empty());
}

TEST_F(ExtraPaymentsWindowTest, EscStoresNothing) {
  // One add, one update and one deletion, then Esc: none of them reaches the plan.
  Script("<F5><F6>May 2027<Enter><F6>10<Enter><Enter><Enter><F6>20<Enter><F9>y<Esc>");
  ExtraPaymentsWindow(plan);
  ExpectUnchanged();
  EXPECT_EQ(Stored(), "15:100.00 4:2500.00 4:50.00 ");

  // A second session on the same plan: first the update form, then the add form, each left with
  // Esc.
  Script("<Enter><Enter><F6>99<Esc><F5><F6>May 2027<Tab><F6>5<Esc>");  // both forms abandoned
  Then([this] {
    EXPECT_EQ(WindowRow(0), Listed("Apr 2027", "2,500.00")) << Screen();
    EXPECT_EQ(WindowRow(3), std::string(kWidth, ' '));
  });
  Script("<F7>");
  ExtraPaymentsWindow(plan);
  ExpectUnchanged();
}

TEST_F(ExtraPaymentsWindowTest, MonthOutsideThePlanOrAmountOutsideItsRangeIsRefused) {
  // The first two cases fall just outside the plan's months, and the third cannot be read as a
  // month. In the next two the add form's amount is left empty, and in the last it is one cent
  // over the largest amount.
  const struct {
    const char* keys;
    std::string message;
    int field_row;  // where the refused value is asked again
  } cases[] = {
      {"<F6>Jan 2027<Enter>", " Month must be from Feb 2027 to Jan 2029" + kPressEsc, kMonthRow},
      {"<F6>2029-02<Tab>", " Month must be from Feb 2027 to Jan 2029" + kPressEsc, kMonthRow},
      {"<F6>next May<F7>", " Type the month as Aug 2027 or 2027-08" + kPressEsc, kMonthRow},
      {"<Enter><Enter>", " Amount must be greater than $0.00" + kPressEsc, kAmountRow},
      {"<F7>", " Amount must be greater than $0.00" + kPressEsc, kAmountRow},
      {"<Enter><F6>10000000<Enter>", " Maximum Amount allowed is $9,999,999.99" + kPressEsc,
       kAmountRow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Each case runs a full window session of its own, ending at ExtraPaymentsWindow(plan).
    Script(std::string("<F5>") + c.keys);
    Then([&] { ExpectAlert(c.message); });
    Script("<Esc>");
    // After Esc clears the alert, the refused field is the one being edited (white on red).
    Then([&] { EXPECT_EQ(Attr(kFormFieldColumn, c.field_row), Colour(15, 4)) << Screen(); });
    Script("<Esc><F7>");
    ExtraPaymentsWindow(plan);
    ExpectUnchanged();
  }
}

TEST_F(ExtraPaymentsWindowTest, ManyPaymentsScroll) {
  plan.extras.clear();
  // 24 payments in months 2 to 25 plus 16 in month 25 make 40. Sorted, month 25 holds 1,023.00
  // first, then 1.00 to 16.00 as items 25 to 40.
  for (int i = 0; i < 24; ++i) plan.extras.push_back({2 + i, 1000.0 + i});
  for (int i = 0; i < 16; ++i) plan.extras.push_back({25, 1.0 + i});  // several in one month
  before = plan;
  Script("<End>");
  Then([this] {
    EXPECT_EQ(BarRow(), kRows - 1) << Screen();
    // End shows items 27 to 40: item 40 is 16.00 and item 27 is 3.00.
    EXPECT_EQ(WindowRow(kRows - 1), Listed("Jan 2029", "16.00"));
    EXPECT_EQ(WindowRow(0), Listed("Jan 2029", "3.00"));
    EXPECT_NE(TextAt(kLeft, kFirstRow + kRows, kWidth).find(" 27-40 of 40 "),
              std::string::npos);
  });
  Script("<PgUp>");
  Then([this] {
    // PgUp shows items 13 to 26; item 13 is month 14, Feb 2028, at 1,012.00.
    EXPECT_EQ(WindowRow(0), Listed("Feb 2028", "1,012.00")) << Screen();
    // The note is redrawn with frame line right before it.
    EXPECT_NE(TextAt(kLeft, kFirstRow + kRows, kWidth).find("\xC4 13-26 of 40 "),
              std::string::npos)
        << "the longer note's pieces are gone";
  });
  Script("<Home>");
  Then([this] {
    EXPECT_EQ(BarRow(), 0);
    EXPECT_EQ(WindowRow(0), Listed("Feb 2027", "1,000.00"));
    EXPECT_NE(TextAt(kLeft, kFirstRow + kRows, kWidth).find(" 1-14 of 40 "), std::string::npos);
  });
  Script("<End><F9>y");
  Then([this] {
    EXPECT_EQ(BarRow(), kRows - 1) << Screen();
    // After deleting item 40, 39 remain and the bar stays on the bottom row, now 15.00.
    EXPECT_EQ(WindowRow(kRows - 1), Listed("Jan 2029", "15.00"));
  });
  Script("<F7>");
  ExtraPaymentsWindow(plan);
  EXPECT_EQ(plan.extras.size(), 39u);
}

TEST_F(ExtraPaymentsWindowTest, ScreenUnderComesBack) {
  for (int row = 2; row <= 23; ++row) {
    // Rows 2 to 23 each get their own letter and colour, so any cell the window fails to restore
    // shows.
    tui::WriteAt(1, row, 2 + row % 5, 0, std::string(80, static_cast<char>('a' + row)));
  }
  const std::string before_page = Page();
  Script("<F5><Esc>");
  Then([&] {
    // Page gives each row 160 bytes, 80 characters then 80 attributes. Offset 160 * 11 starts row
    // 12, and its first 21 bytes are the characters of columns 1 to 21.
    EXPECT_EQ(Page().substr(160 * 11, 21), before_page.substr(160 * 11, 21))
        << "the form's cells left of the list, row 12" << Screen();
  });
  Script("<Enter><Esc><F9>n<Esc>");
  ExtraPaymentsWindow(plan);
  // Rows 1 to 23, text and colours; the status line on row 24 is checked on its own.
  EXPECT_EQ(Page().substr(0, 23 * 160), before_page.substr(0, 23 * 160)) << Screen();
  EXPECT_EQ(StatusLine(), std::string(75, ' '));
}

TEST_F(ExtraPaymentsWindowTest, FirstPaymentOfAnEmptyList) {
  plan.extras.clear();
  Script("<F5>");
  Then([this] {
    // With no payments, the Add form offers the plan's first month.
    EXPECT_EQ(TextAt(22, kMonthRow, 30), " Month............... Feb 2027") << Screen();
  });
  // Enter keeps Feb 2027, stored as month 2.
  Script("<Enter><F6>12.34<Enter><F7>");
  ExtraPaymentsWindow(plan);
  EXPECT_EQ(Stored(), "2:12.34 ");
}

}  // namespace
