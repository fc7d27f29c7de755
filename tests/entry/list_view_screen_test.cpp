/*
 * Drives the creditor list view on a headless screen, checking each cell of the panel, the
 * two-column table and the key line, and how arrow keys, Alt F1 and F9 change them. Records
 * alternate between columns: odd numbers on the left from column 3, even numbers on the right from
 * column 42. Pairs share a row starting at row 8, so record n sits on row (n + 1) / 2 + 7 when odd
 * or n / 2 + 7 when even. Each test queues keys and checks, runs the view on the shared plan and
 * usually compares the page with what it was before.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry/creditor_list_view.h"
#include "list_view_fixture.h"
#include "tui/screen.h"

namespace {

const std::string kFirstKeyLine =
    "Use arrow keys  <Enter> Update   <F5> Add   <F9> Delete   <Esc> When done  ";
const std::string kSecondKeyLine =
    "<Alt><F1> Toggle help message    <F2> Month    <F3> Plan    <F4> Pledge    ";

std::string Repeated(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// A table rule across both record columns with the given piece in the double divider.
std::string Rule(char divider) {
  // The pieces add up to 1 + 1 + 37 + 2 + 37 + 1 + 1 = 80 characters, a full row, and each 37-wide
  // run spans one record column.
  return " \xC3" + Repeated('\xC4', 37) + divider + divider + Repeated('\xC4', 37) + "\xB4 ";
}

TEST_F(ListViewTest, EmptyTableShowsOnlyTheBox) {
  // Taken before the view opens. With no records the whole page, status line included, must be
  // back after Esc.
  const std::string before = Page();
  Then([this] {
    const std::string message = "There are currently no records to view     Press <Esc>";
    EXPECT_EQ(TextAt(13, 5, 54), message) << Screen();
    EXPECT_EQ(TextAt(11, 4, 1), "\xDA") << "the box's inner rectangle is columns 13 to 66";
    EXPECT_EQ(TextAt(68, 4, 1), "\xBF");
    EXPECT_EQ(Attr(13, 5), Colour(14, 4));
  });
  Esc();
  CreditorListView(ThePlan());
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(ListViewTest, OpeningScreenIsCellExact) {
  AddCreditors(3);
  ThePlan().PledgeMoney = 100;
  // The status line is left out of the comparison because the view clears it rather than restoring
  // it.
  const std::string before = PageAboveStatusLine();
  Then([this] {
    EXPECT_EQ(Row(3), " \xC3" + Repeated('\xC4', 17) + "\xC1" + Repeated('\xC4', 40) + "\xC1" +
                          Repeated('\xC4', 17) + "\xB4 ")
        << Screen();
    EXPECT_EQ(Row(4), Placed({{2, "\xB3"}, {4, "Plan "}, {9, " 1 Immediate "},
                              {26, "Start Month "}, {38, " March     "}, {57, "Pledge Money"},
                              {70, " 100.00 "}, {79, "\xB3"}}));
    EXPECT_EQ(Row(5), Rule('\xC2'));
    EXPECT_EQ(Row(6), Placed({{2, "\xB3"}, {3, "Creditor"}, {19, "APR"}, {24, "Balance"},
                              {33, "Payment"}, {40, "\xB3\xB3"}, {42, "Creditor"}, {58, "APR"},
                              {63, "Balance"}, {72, "Payment"}, {79, "\xB3"}}));
    EXPECT_EQ(Row(7), Rule('\xC5'));
    // Record 2 shares row 8 with record 1 in the right column, and record 3 starts row 9 on the
    // left.
    EXPECT_EQ(Row(8), Placed({{2, "\xB3"}, {3, NameOf(1)}, {17, " 1.00"}, {23, " 1000.25"},
                              {32, "   20.00"}, {40, "\xB3\xB3"}, {42, NameOf(2)},
                              {56, " 2.00"}, {62, " 2000.25"}, {71, "   40.00"}, {79, "\xB3"}}));
    EXPECT_EQ(Row(9), Placed({{2, "\xB3"}, {3, NameOf(3)}, {17, " 3.00"}, {23, " 3000.25"},
                              {32, "   60.00"}, {40, "\xB3\xB3"}, {79, "\xB3"}}));
    // Rows 10 to 22 keep the column rules with blank cells between them.
    for (int row = 10; row <= 22; ++row) {
      EXPECT_EQ(Row(row), Placed({{2, "\xB3"}, {40, "\xB3\xB3"}, {79, "\xB3"}})) << row;
    }
    EXPECT_EQ(Row(23), Rule('\xC1'));
    EXPECT_EQ(StatusLine(), kFirstKeyLine);
    EXPECT_EQ(Attr(4, 24), Colour(7, 0));

    struct Colouring {
      int column, row, foreground, background;
    };
    // Each entry samples one cell. The last two show the bar covering record 1's cell from column
    // 3 to 39.
    const Colouring colours[] = {
        {2, 3, 4, 0},   {20, 3, 4, 0},  {79, 3, 4, 0},  {40, 5, 4, 0},  {2, 23, 4, 0},
        {41, 15, 4, 0}, {4, 4, 2, 0},   {9, 4, 3, 0},   {21, 4, 3, 0},  {26, 4, 2, 0},
        {38, 4, 3, 0},  {49, 4, 2, 0},  {69, 4, 2, 0},  {70, 4, 3, 0},  {77, 4, 3, 0},
        {3, 6, 2, 0},   {72, 6, 2, 0},  {42, 8, 3, 0},  {56, 8, 3, 0},  {78, 8, 3, 0},
        {3, 9, 3, 0},   {3, 8, 15, 4},  {39, 8, 15, 4},
    };
    for (const Colouring& c : colours) {
      EXPECT_EQ(Attr(c.column, c.row), Colour(c.foreground, c.background))
          << "column " << c.column << ", row " << c.row;
    }
    EXPECT_EQ(BarRecord(), 1);
  });
  Esc();
  CreditorListView(ThePlan());
  EXPECT_EQ(PageAboveStatusLine(), before) << Screen();
  EXPECT_EQ(Row(24).substr(3, 75), Repeated(' ', 75));
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(ListViewTest, PanelShowsEverySettingItsWay) {
  struct Case {
    uint8_t plan, month;
    Money pledge;
    const char* plan_text;
    const char* month_text;
    int label_column;
    const char* amount;
  };
  // The amount ends at column 77 and the label moves left by the amount's width. ' 0.00 ' is 6
  // wide, so the label starts at 78 - 13 - 6 = 59; the 10-wide ' 12345.67 ' puts it at 55.
  const Case cases[] = {
      {1, 1, 0, " 1 Immediate ", " January   ", 59, " 0.00 "},
      {2, 9, 12345.67, " 2 Deferred  ", " September ", 55, " 12345.67 "},
      {2, 12, 99999.99, " 2 Deferred  ", " December  ", 55, " 99999.99 "},
      {1, 5, 7.5, " 1 Immediate ", " May       ", 59, " 7.50 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month_text);
    ThePlan() = Plan{};
    AddCreditors(1);
    ThePlan().LiquidationPlan = c.plan;
    ThePlan().StartMonth = c.month;
    ThePlan().PledgeMoney = c.pledge;
    Then([this, c] {
      const std::string amount = c.amount;
      EXPECT_EQ(TextAt(9, 4, 13), c.plan_text);
      EXPECT_EQ(TextAt(38, 4, 11), c.month_text);
      // Columns from 49 up to the label stay blank wherever the label starts.
      EXPECT_EQ(TextAt(49, 4, c.label_column - 49), Repeated(' ', c.label_column - 49));
      EXPECT_EQ(TextAt(c.label_column, 4, 13), "Pledge Money ");
      EXPECT_EQ(TextAt(c.label_column + 13, 4, 78 - c.label_column - 13), amount) << Screen();
      EXPECT_EQ(Attr(77, 4), Colour(3, 0)) << "the amount's closing blank is in column 77";
    });
    Esc();
    CreditorListView(ThePlan());
  }
}

// A plan file may hold settings the screens never store; the panel still shows something sane.
TEST_F(ListViewTest, PanelSurvivesSettingsOutOfRange) {
  AddCreditors(1);
  // Month 13 has no name and shows blanks, and plan 0 is shown as plan 1.
  ThePlan().StartMonth = 13;
  ThePlan().LiquidationPlan = 0;
  Then([this] {
    EXPECT_EQ(TextAt(38, 4, 11), Repeated(' ', 11));
    EXPECT_EQ(TextAt(9, 4, 13), " 1 Immediate ");
  });
  Esc();
  CreditorListView(ThePlan());
}

// Values no screen stores (a damaged or hand-made plan) never spill into the neighbouring
// column: a figure wider than its column shows as asterisks filling it.
TEST_F(ListViewTest, FiguresWiderThanTheirColumnsShowAsAsterisks) {
  AddCreditors(2);
  Creditor& c = ThePlan().Creditors[1];
  c.APR = 150.5;
  c.Balance = 1e6;
  c.MinimumPayment = -12345678;
  ThePlan().PledgeMoney = 1e6;
  Then([this] {
    // The row splits into name 12, APR 7, balance 9 and payment 9, making 37. The 150.5 APR, the
    // 1e6 balance and the negative payment each fill their field with asterisks, and record 2 on
    // the same row is unaffected.
    EXPECT_EQ(TextAt(3, 8, 37), NameOf(1) + "  *****" + " ********" + " ********") << Screen();
    EXPECT_EQ(TextAt(42, 8, 37), NameOf(2) + "   2.00" + "  2000.25" + "    40.00");
    // The 1e6 pledge overflows too, and the frame character still follows at column 79.
    EXPECT_EQ(TextAt(55, 4, 25), "Pledge Money" + std::string("  ******** ") + " \xB3");
  });
  Esc();
  CreditorListView(ThePlan());
}

TEST_F(ListViewTest, FullTablePutsEveryRecordInItsCell) {
  AddCreditors(26);
  for (int n = 27; n <= 30; ++n) {
    Creditor& c = ThePlan().Creditors[n];
    // Names are padded to 12 characters, the width of the name field.
    c.CreditorName = "LAST" + std::to_string(n) + "      ";
    c.APR = 99.99;
    c.Balance = 99999.99;
    c.MinimumPayment = 0.5;
  }
  ThePlan().CreditorCount = 30;
  Then([this] {
    for (int n = 1; n <= 30; ++n) {
      const int column = n % 2 == 1 ? 3 : 42;
      const int row = n % 2 == 1 ? (n + 1) / 2 + 7 : n / 2 + 7;
      EXPECT_EQ(TextAt(column, row, 12), ThePlan().Creditors[n].CreditorName.Str()) << n;
    }
    // The last pair, 29 and 30, lands on row 22, the table's last row.
    EXPECT_EQ(TextAt(3, 22, 37), "LAST29      " "  99.99" " 99999.99" "     0.50");
    EXPECT_EQ(TextAt(42, 22, 37), "LAST30      " "  99.99" " 99999.99" "     0.50") << Screen();
  });
  Esc();
  CreditorListView(ThePlan());
}

TEST_F(ListViewTest, ArrowKeysMoveTheBarOverTheScreen) {
  struct Case {
    int count;
    std::vector<uint8_t> scans;
    int bar;
  };
  const Case cases[] = {
      {5, {keys::kDown}, 3},
      {5, {keys::kDown, keys::kDown, keys::kDown}, 1},
      {5, {keys::kUp}, 5},
      {5, {keys::kRight, keys::kUp}, 4},
      {5, {keys::kRight, keys::kRight, keys::kRight, keys::kDown}, 2},
      {5, {keys::kLeft}, 5},
      {5, {keys::kLeft, keys::kRight}, 1},
      {1, {keys::kLeft, keys::kRight, keys::kUp, keys::kDown}, 1},
      {3, {keys::kRight, keys::kUp, keys::kDown}, 2},
      {30, {keys::kUp, keys::kRight}, 30},
      {5, {keys::kF10, keys::kHome}, 1},
  };
  // With 5 records, Right then Up goes from 1 to 2 and then up the right column, wrapping from 2
  // to 4. F10 and Home are not arrows and leave the bar on 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.scans));
    ThePlan() = Plan{};
    AddCreditors(c.count);
    for (uint8_t scan : c.scans) Press(scan);
    Then([this, c] {
      EXPECT_EQ(BarRecord(), c.bar) << Screen();
      // Every other record's written cells are back in the record colour.
      for (int n = 1; n <= c.count; ++n) {
        if (n == c.bar) continue;
        const RecordCell cell = RecordCellOf(n);
        // Only the first and last cells are sampled; leftover bar colours would show at either
        // end.
        EXPECT_EQ(Attr(cell.column, cell.row), Colour(3, 0)) << n;
        EXPECT_EQ(Attr(cell.column + kRecordCellWidth - 1, cell.row), Colour(3, 0)) << n;
      }
    });
    Esc();
    CreditorListView(ThePlan());
  }
}

TEST_F(ListViewTest, MonochromeMovesTheBarInNormalAndReverseVideo) {
  machine.SetVideoMode(platform::kMonochromeMode);
  AddCreditors(3);
  Then([this] {
    EXPECT_EQ(BarRecord(), 1) << "the first bar keeps its colours";
    EXPECT_EQ(Attr(2, 4), Colour(7, 0)) << "frames are light grey on a monochrome screen";
  });
  Press(keys::kRight);
  Then([this] {
    // On a monochrome screen the moved bar uses the reverse pair, and record 1 is painted back in
    // normal video.
    EXPECT_EQ(BarRecord(Colour(0, 7)), 2) << Screen();
    EXPECT_TRUE(CellIsPainted(1, Colour(7, 0)));
    EXPECT_EQ(Attr(4, 4), Colour(2, 0)) << "other writes keep their colours";
  });
  Esc();
  CreditorListView(ThePlan());
}

TEST_F(ListViewTest, AltF1TogglesTheKeyLines) {
  AddCreditors(2);
  Then([this] { EXPECT_EQ(StatusLine(), kFirstKeyLine); });
  Press(keys::kAltF1);
  Then([this] { EXPECT_EQ(StatusLine(), kSecondKeyLine); });
  Press(keys::kAltF1);
  Then([this] { EXPECT_EQ(StatusLine(), kFirstKeyLine); });
  // The third toggle shows the second line, which the help page and the arrow key then leave as it
  // was.
  Press(keys::kAltF1);
  Press(keys::kF1);  // the help page, closed again at once, leaves the line alone
  Esc();
  Press(keys::kRight);  // and so does a key that draws nothing
  Then([this] { EXPECT_EQ(StatusLine(), kSecondKeyLine); });
  Esc();
  CreditorListView(ThePlan());
}

TEST_F(ListViewTest, DeleteMovesTheLaterRecordsUp) {
  struct Case {
    const char* name;
    int count;
    std::vector<uint8_t> to_selected;
    std::vector<int> remaining;  // creditor numbers left, in order
    int bar;
  };
  // Deleting the middle record keeps the bar at 2, where record 3 now sits. Deleting the last
  // moves the bar back to the new last record, 3 or 29.
  const Case cases[] = {
      {"middle record", 4, {keys::kRight}, {1, 3, 4}, 2},
      {"last record", 4, {keys::kLeft}, {1, 2, 3}, 3},
      {"first record", 4, {}, {2, 3, 4}, 1},
      {"last of two", 2, {keys::kRight}, {1}, 1},
      {"last of thirty", 30, {keys::kLeft}, {}, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThePlan() = Plan{};
    AddCreditors(c.count);
    for (uint8_t scan : c.to_selected) Press(scan);
    Press(keys::kF9);
    Then([this, c] {
      const Plan& plan = ThePlan();
      EXPECT_EQ(plan.CreditorCount, c.count - 1);
      // With an empty remaining list, only the count, the vacated slot and the bar are checked.
      for (std::size_t i = 0; i < c.remaining.size(); ++i) {
        const int n = c.remaining[i];
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(plan.Creditors[row].CreditorName.Str(), NameOf(n)) << row;
        EXPECT_EQ(plan.Creditors[row].Balance, 1000 * n + 0.25) << row;
        const RecordCell cell = RecordCellOf(row);
        EXPECT_EQ(TextAt(cell.column, cell.row, 12), NameOf(n)) << row;
      }
      // The slot at the old count is zeroed and its screen cell blanked, since each later record
      // moved up one.
      const Creditor& vacated = plan.Creditors[c.count];
      EXPECT_TRUE(vacated.CreditorName.Empty());
      EXPECT_EQ(vacated.APR, 0);
      EXPECT_EQ(vacated.Balance, 0);
      EXPECT_EQ(vacated.MinimumPayment, 0);
      const RecordCell gone = RecordCellOf(c.count);
      EXPECT_EQ(TextAt(gone.column, gone.row, kRecordCellWidth), Repeated(' ', kRecordCellWidth))
          << Screen();
      EXPECT_EQ(BarRecord(), c.bar);
      // The delete clears and redraws the table, so the rule, the panel and the first key line
      // must all be back.
      EXPECT_EQ(Row(5), Rule('\xC2')) << "the lines are drawn again after the clear";
      EXPECT_EQ(TextAt(26, 4, 12), "Start Month ");
      EXPECT_EQ(StatusLine(), kFirstKeyLine);
    });
    Esc();
    CreditorListView(ThePlan());
    EXPECT_TRUE(machine.ScriptDone());
  }
}

TEST_F(ListViewTest, DeletingTheOnlyRecordClosesTheView) {
  AddCreditors(1);
  const std::string before = PageAboveStatusLine();
  // No Esc is queued: deleting the only record closes the view by itself, restoring the page above
  // the status line.
  Press(keys::kF9);
  CreditorListView(ThePlan());
  EXPECT_EQ(ThePlan().CreditorCount, 0);
  EXPECT_TRUE(ThePlan().Creditors[1].CreditorName.Empty());
  EXPECT_EQ(ThePlan().Creditors[1].Balance, 0);
  EXPECT_EQ(PageAboveStatusLine(), before) << Screen();
  EXPECT_EQ(StatusLine(), Repeated(' ', 75));

  // Opened again, the empty plan shows the no-records box.
  Then([this] { EXPECT_EQ(TextAt(13, 5, 10), "There are "); });
  Esc();
  CreditorListView(ThePlan());
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(ListViewTest, DeletingAfterAKeyLineToggleKeepsThatLine) {
  AddCreditors(3);
  Press(keys::kAltF1);
  Press(keys::kF9);
  // Unlike the delete test above, the key line after the redraw is the second one, chosen by Alt
  // F1.
  Then([this] { EXPECT_EQ(StatusLine(), kSecondKeyLine); });
  Esc();
  CreditorListView(ThePlan());
}

}  // namespace
