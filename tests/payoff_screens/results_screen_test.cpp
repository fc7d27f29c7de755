/*
 * Tests the results screen that shows a plan's normal and accelerated financial profiles and the
 * savings between them. The fixture paints letters under the window so each test can check what
 * the screen restores and that no figure spills past its field. Most tests queue screen checks
 * with Then and keys such as Esc first, then call ShowResults, which runs until Esc and consumes
 * them. Other tests call the drawing steps directly, without a plan: NormalCreditorDone,
 * ShowAcceleratedFigures and the two notices.
 */
#include "payoff_screens/results_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_plans.h"
#include "entry/record_update_form.h"
#include "payoff_screens/results_figures.h"
#include "support/headless_test.h"
#include "support/key_script.h"
#include "support/worked_example.h"
#include "tui/screen.h"

namespace {

// Every figure is read as 13 cells from this column, so a field spans columns 49 to 61 and column
// 62 onwards must stay as it was.
constexpr int kFigureColumn = 49;
// Exactly 13 characters, so it fills a whole figure field.
const std::string kUndetermined = " Undetermined";
// The status line is checked both as these 72 characters from column 5 and, padded, as the 75
// columns from 4 to 78.
const std::string kKeyHint =
    "<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri   <ESC> When done";

class ResultsScreenTest : public HeadlessTest {
 protected:
  // Row r holds the letter 'a' + r in columns 2 to 79 (row 6 is all 'g'), leaving column 1 blank,
  // so a stray write shows as a changed letter.
  ResultsScreenTest() {
    // Something under the window to come back.
    for (int row = 3; row <= 22; ++row) tui::WriteAt(2, row, 9, 1, std::string(78, 'a' + row));
  }

  std::string Figure(int row) const { return TextAt(kFigureColumn, row, 13); }

  // Every cell with its attribute, the status line left out.
  std::string ScreenOutsideStatusLine() const {
    // Row 24 is skipped because the key hint and the notices rewrite it; each other row adds its
    // 80 characters, then its 80 attribute bytes.
    std::string cells;
    for (int row = 1; row <= 25; ++row) {
      if (row == 24) continue;
      cells += Row(row);
      for (int column = 1; column <= 80; ++column) cells += static_cast<char>(Attr(column, row));
    }
    return cells;
  }
};

TEST_F(ResultsScreenTest, ShowsBothProfilesAndTheSavingsInPlace) {
  ThePlan() = MakePlan({{"A", 12, 1000, 100}, {"B", 24, 500, 50}}, {kHighestRate, 1, 1, 100});
  Then([this] {
    EXPECT_EQ(TextAt(28, 4, 26), " Normal Financial Profile ") << Screen();
    EXPECT_EQ(Attr(28, 4), Colour(15, 4));
    EXPECT_EQ(TextAt(25, 11, 31), " Accelerated Financial Profile ");
    EXPECT_EQ(Attr(25, 11), Colour(15, 4));
    for (const auto& line : worked_example::kResultsLines) {
      const std::string label = line.label;
      EXPECT_EQ(TextAt(20, line.row, static_cast<int>(label.size())), label) << line.row;
      EXPECT_EQ(Attr(20, line.row), Colour(2, 0)) << line.row;
      EXPECT_EQ(Figure(line.row), line.figure) << line.row;
      EXPECT_EQ(Attr(kFigureColumn, line.row), Colour(3, 0)) << line.row;
      EXPECT_EQ(Attr(kFigureColumn + 12, line.row), Colour(3, 0)) << line.row;
    }
    EXPECT_EQ(TextAt(20, 9, 25), "Number of months required");
    // Cells inside the window's edge but off any text keep the window's border colour.
    EXPECT_EQ(Attr(13, 5), Colour(4, 0)) << "the blank border of the window";
    EXPECT_EQ(Attr(68, 21), Colour(4, 0));
    EXPECT_EQ(TextAt(4, 24, 75), " " + kKeyHint + "  ");
    EXPECT_EQ(Attr(5, 24), Colour(7, 0));
  });
  Esc();
  ShowResults(ThePlan(), TheResults());
  // The plan's rows are read back after the screen, so showing results must not leave them sorted
  // differently.
  EXPECT_EQ(RowOrder(ThePlan()), "B,A") << "the table keeps its priority order";
}

TEST_F(ResultsScreenTest, UndeterminedProfiles) {
  struct Case {
    const char* name;
    Plan plan;
    bool normal_undetermined;
    bool accelerated_undetermined;
  };
  const Case cases[] = {
      {"never paid off either way", MakePlan({{"A", 18, 10000, 150}}), true, true},
      {"normal beyond 999 months, accelerated within 72",
       MakePlan({{"A", 18, 10000, 150}}, {kHighestRate, 1, 1, 1000}), true, false},
      {"both determined", MakePlan({{"A", 0, 1000, 100}}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThePlan() = c.plan;
    Then([&] {
      for (int row : {7, 8, 9}) {
        // Rows 7 to 9 are the normal profile's paid, interest and months, and rows 14 to 16 the
        // accelerated one's; their colour stays the same whether a number or the word is shown.
        EXPECT_EQ(Figure(row) == kUndetermined, c.normal_undetermined) << row << Screen();
        EXPECT_EQ(Attr(kFigureColumn, row), Colour(3, 0));
      }
      for (int row : {14, 15, 16}) {
        EXPECT_EQ(Figure(row) == kUndetermined, c.accelerated_undetermined) << row << Screen();
        EXPECT_EQ(Attr(kFigureColumn, row), Colour(3, 0));
      }
      // The savings are the difference of the two profiles' money paid: unknown when either is.
      EXPECT_EQ(Figure(18) == kUndetermined, c.normal_undetermined || c.accelerated_undetermined)
          << Screen();
      EXPECT_EQ(Attr(kFigureColumn, 18), Colour(3, 0));
      // Rows 6 and 13 hold the total of the debts, which is known for any plan.
      EXPECT_NE(Figure(6), kUndetermined);
      EXPECT_NE(Figure(13), kUndetermined);
    });
    Esc();
    ShowResults(ThePlan(), TheResults());
  }
}

// Plans that once showed a stuck debt as paid off or wrote a figure over the frame: the verdict,
// the figures, and nothing written beside the figure fields or outside the window.
TEST_F(ResultsScreenTest, ExtremePlansShowTheirVerdictWithEveryFigureInItsField) {
  // A named copy so the braced vectors below can hold it beside plain literals.
  const std::string undetermined = kUndetermined;
  struct Case {
    const char* name;
    std::function<void()> make_plan;
    std::vector<std::string> figures;  // rows 6 to 9, 13 to 16 and 18
  };
  const Case cases[] = {
      {"a higher-priority debt still owing at month 72",
       [] { ThePlan() = MakePlan({{"BIG", 20, 99999, 1700}, {"CARD", 15, 1000, 100}}); },
       {"   100,999.00", undetermined, undetermined, undetermined, "   100,999.00", undetermined,
        undetermined, undetermined, undetermined}},
      {"a zero payment on the highest rate and balance",
       [] { ThePlan() = MakePlan({{"X", 99.99, 99999.99, 0}}); },
       {"    99,999.99", undetermined, undetermined, undetermined, "    99,999.99", undetermined,
        undetermined, undetermined, undetermined}},
      {"an update that raised the rate of a 0 % debt, the payment raised with it",
       [this] {
         // The keys are queued before RecordUpdateForm is called, so the form reads them as the
         // user's typing.
         ThePlan() = MakePlan({{"A", 0, 1000, 10}});
         for (const platform::KeyCode& key :
              key_script::Parse("<Tab><F6>99.99<F7><Esc><F6>90<F7>")) {
           machine.Key(key);
         }
         RecordUpdateForm(ThePlan(), 1);
       },
       {"     1,000.00", "    10,723.38", "    11,723.38", "       301   ", "     1,000.00",
        "     1,926.24", "     2,926.24", "        33   ", "     8,797.14"}},
  };
  // Matches the order of each case's figures vector.
  const int figure_rows[] = {6, 7, 8, 9, 13, 14, 15, 16, 18};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make_plan();
    std::vector<std::string> beside_window;
    // Columns 1 to 11 and 70 to 80 are captured before the screen runs, so the checks compare with
    // whatever the plan setup left there.
    for (int row = 4; row <= 22; ++row) beside_window.push_back(TextAt(1, row, 11) + TextAt(70, row, 11));
    Then([&] {
      for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Figure(figure_rows[i]), c.figures[i]) << figure_rows[i] << Screen();
      }
      for (int row = 5; row <= 21; ++row) {
        // Columns 62 to 67 lie between the figure field and the frame and must stay blank even
        // when a figure is long.
        EXPECT_EQ(TextAt(62, row, 6), std::string(6, ' ')) << row << Screen();
      }
      for (int row = 4; row <= 22; ++row) {
        EXPECT_EQ(TextAt(1, row, 11) + TextAt(70, row, 11), beside_window[row - 4]) << row;
      }
    });
    Esc();
    ShowResults(ThePlan(), TheResults());
  }
}

// However large a figure grows, it fills its field with asterisks and writes nothing beyond.
TEST_F(ResultsScreenTest, AFigureWiderThanItsFieldShowsAsAsterisks) {
  const std::string stars(13, '*');
  ProfileTotals totals;
  totals.TotalDebts = 2500;
  // Too wide for 13 cells: 1e80 has far too many digits, and -1e12 with its sign and commas needs
  // more than 13.
  totals.NormalPaid = 1e80;
  totals.NormalInterest = -1e12;
  totals.NormalMonths = 999;
  // As 12345678901.50 it needs 14 cells, so row 15 shows asterisks, while 1234567890.25 on row 14
  // is exactly 13 characters and appears without commas.
  totals.AcceleratedPaid = 12345678901.5;
  totals.AcceleratedInterest = 1234567890.25;
  totals.AcceleratedMonths = 72;
  totals.TotalSavings = 1e80;
  // The normal figures come from NormalCreditorDone and the accelerated ones from
  // ShowAcceleratedFigures; together they fill every row checked below.
  ResultsProgress().NormalCreditorDone(totals);
  ShowAcceleratedFigures(totals, false);
  const struct {
    int row;
    std::string figure;
  } expected[] = {{6, "     2,500.00"}, {7, stars},           {8, stars},
                  {9, "       999   "}, {14, "1234567890.25"}, {15, stars},
                  {16, "        72   "}, {18, stars}};
  for (const auto& e : expected) {
    EXPECT_EQ(Figure(e.row), e.figure) << e.row;
    // The fixture's letters under and beside the window are untouched.
    const char fill = static_cast<char>('a' + e.row);
    // Columns 62 to 79 of the row still hold the fixture's letter, e.g. 'g' on row 6.
    EXPECT_EQ(TextAt(62, e.row, 18), std::string(18, fill)) << e.row << Screen();
    // Column 1 is blank and column 2 holds the next row's letter, so a figure that ran past column
    // 80 would show here.
    EXPECT_EQ(TextAt(1, e.row + 1, 2), std::string(" ") + static_cast<char>(fill + 1))
        << "nothing ran on into the next row";
  }
}

TEST_F(ResultsScreenTest, NormalMonthsUpTo999AreShownAsANumber) {
  const struct {
    Money months;
    const char* figure;
  } cases[] = {{999, "       999   "}, {1000, " Undetermined"}};
  for (const auto& c : cases) {
    ProfileTotals totals;
    totals.TotalDebts = 2500;
    totals.NormalMonths = c.months;
    // Drawing the normal profile also writes the total of the debts on both row 6 and row 13.
    ResultsProgress().NormalCreditorDone(totals);
    EXPECT_EQ(Figure(9), c.figure);
    EXPECT_EQ(Figure(6), "     2,500.00");
    EXPECT_EQ(Figure(13), "     2,500.00");
  }
}

TEST_F(ResultsScreenTest, NoticesFillTheAcceleratedFigureColumn) {
  const struct {
    void (*notice)();
    const char* figure;
    const char* status;
  } cases[] = {
      {ComputingNotice, "    Computing", "Computing... Please stand by..."},
      {SortingNotice, "      Sorting", "  Sorting... Please stand by..."},
  };
  for (const auto& c : cases) {
    // The status line is filled with x first, so the check proves the notice writes all 75
    // columns.
    tui::WriteAt(4, 24, 7, 0, std::string(75, 'x'));
    const std::string savings_before = Figure(18);
    c.notice();
    for (int row : {14, 15, 16}) {
      EXPECT_EQ(Figure(row), c.figure) << row;
      EXPECT_EQ(Attr(kFigureColumn, row), Colour(14, 0)) << row;
    }
    EXPECT_EQ(Figure(18), savings_before) << "the savings row is left alone";
    // Both status texts are 31 characters: centred, they start at column 25.
    const std::string status = c.status;
    EXPECT_EQ(TextAt(4, 24, 75),
              std::string(21, ' ') + status + std::string(75 - 21 - status.size(), ' '));
  }
}

TEST_F(ResultsScreenTest, OnlyEscEndsTheScreenAndItRestoresWhatWasUnder) {
  ThePlan() = MakePlan({{"A", 0, 1000, 100}});
  const std::string before = ScreenOutsideStatusLine();
  std::string shown;
  Then([&] { shown = ScreenOutsideStatusLine(); });
  // Plain characters, Enter, movement keys and an unused function key must each leave the screen
  // and the key hint exactly as they were.
  const std::vector<platform::KeyCode> ignored = {
      platform::KeyOfCharacter('x'), platform::KeyOfCharacter(keys::kEnter),
      platform::ExtendedKey(keys::kUp), platform::ExtendedKey(keys::kPgDn),
      platform::ExtendedKey(keys::kF2)};
  for (const platform::KeyCode& key : ignored) {
    machine.Key(key);
    Then([&] {
      EXPECT_EQ(ScreenOutsideStatusLine(), shown) << Screen();
      EXPECT_EQ(TextAt(5, 24, 72), kKeyHint);
    });
  }
  Esc();
  ShowResults(ThePlan(), TheResults());
  EXPECT_TRUE(machine.ScriptDone());
  EXPECT_EQ(ScreenOutsideStatusLine(), before) << Screen();
  EXPECT_EQ(TextAt(4, 24, 75), std::string(75, ' '));
}

TEST_F(ResultsScreenTest, AnEmptyTableShowsTheNoticeAndComputesNothing) {
  // NormalPaid is set beforehand so the last check can see that no totals were computed for the
  // empty plan.
  ThePlan() = Plan{};
  TheResults().Totals.NormalPaid = 42;
  const std::string before = ScreenOutsideStatusLine();
  Then([this] {
    EXPECT_EQ(TextAt(15, 5, 50), " There are no records to print   Press any key... ")
        << Screen();
    EXPECT_EQ(Attr(15, 5), Colour(14, 4));
    EXPECT_EQ(TextAt(13, 4, 1), "\xDA") << "the single-line frame";
    EXPECT_EQ(Attr(13, 4), Colour(15, 4));
    // The notice sounds three tones of 777 while it waits for a key.
    EXPECT_EQ(machine.ToneFrequencies(), (std::vector<int>{777, 777, 777}));
  });
  // Any key closes the notice, so a single letter is enough to end ShowResults here.
  machine.Key(platform::KeyOfCharacter('q'));  // any key
  ShowResults(ThePlan(), TheResults());
  EXPECT_EQ(ScreenOutsideStatusLine(), before) << Screen();
  EXPECT_EQ(TheResults().Totals.NormalPaid, 42);
}

}  // namespace
