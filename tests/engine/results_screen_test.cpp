/*
 * Drives the results screen headlessly. A test sets ThePlan, hands Then checks on the shown
 * screen, queues Esc, and then calls ShowResults, during which the queued keys are read and the
 * checks run. The tests cover the place and attributes of both profile headings, the labels, the
 * figure column and the key hint. They also cover " Undetermined" for month counts out of range,
 * the Computing and Sorting notices, the fact that only Esc closes the screen and that closing
 * restores what lay beneath, and the notice shown for an empty table.
 */
#include "engine/results_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_plans.h"
#include "engine/results_figures.h"
#include "support/headless_test.h"
#include "support/worked_example.h"
#include "tui/screen.h"

namespace {

// Figures start in column 49 and take 13 cells, matching the width of FormatAmount's text.
constexpr int kFigureColumn = 49;
// The leading space makes this 13 cells, the same as a figure, so it can be compared with
// Figure().
const std::string kUndetermined = " Undetermined";
const std::string kKeyHint =
    "<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri   <ESC> When done";

class ResultsScreenTest : public HeadlessTest {
 protected:
  // Each row gets a different letter, so a faulty restore that moves or drops a row shows up cell
  // by cell.
  ResultsScreenTest() {
    // Something under the window to come back.
    for (int row = 3; row <= 22; ++row) tui::WriteAt(2, row, 9, 1, std::string(78, 'a' + row));
  }

  // Returns the 13 cells of the figure column on the given row.
  std::string Figure(int row) const { return TextAt(kFigureColumn, row, 13); }

  // Every cell with its attribute, the status line left out.
  std::string ScreenOutsideStatusLine() const {
    // The text of a row is followed by one attribute byte per cell, so a colour change alone also
    // makes the strings differ.
    std::string cells;
    for (int row = 1; row <= 25; ++row) {
      // The status line is skipped because the screen writes its key hint there and clears it on
      // exit.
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
    // Each worked-example line gives a row, the label starting in column 20 and the expected
    // figure text.
    for (const auto& line : worked_example::kResultsLines) {
      const std::string label = line.label;
      EXPECT_EQ(TextAt(20, line.row, static_cast<int>(label.size())), label) << line.row;
      EXPECT_EQ(Attr(20, line.row), Colour(2, 0)) << line.row;
      EXPECT_EQ(Figure(line.row), line.figure) << line.row;
      EXPECT_EQ(Attr(kFigureColumn, line.row), Colour(3, 0)) << line.row;
      // Both ends of the 13-cell figure are checked, so the attribute covers the whole field.
      EXPECT_EQ(Attr(kFigureColumn + 12, line.row), Colour(3, 0)) << line.row;
    }
    EXPECT_EQ(TextAt(20, 9, 25), "Number of months required");
    EXPECT_EQ(Attr(13, 5), Colour(4, 0)) << "the blank border of the window";
    EXPECT_EQ(Attr(68, 21), Colour(4, 0));
    // The hint starts in column 5, after one blank cell, and is padded with blanks to fill the
    // status line.
    EXPECT_EQ(TextAt(4, 24, 75), " " + kKeyHint + "  ");
    EXPECT_EQ(Attr(5, 24), Colour(7, 0));
  });
  Esc();
  ShowResults();
  // B has the higher rate, so under kHighestRate it comes first, and the table stays in that order
  // after the screen closes.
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
      // Rows 7 to 9 hold the normal figures; rows 14 to 16 and 18 hold the accelerated ones and
      // the savings.
      for (int row : {7, 8, 9}) {
        EXPECT_EQ(Figure(row) == kUndetermined, c.normal_undetermined) << row << Screen();
        EXPECT_EQ(Attr(kFigureColumn, row), Colour(3, 0));
      }
      for (int row : {14, 15, 16, 18}) {
        EXPECT_EQ(Figure(row) == kUndetermined, c.accelerated_undetermined) << row << Screen();
        EXPECT_EQ(Attr(kFigureColumn, row), Colour(3, 0));
      }
      // Total debts on rows 6 and 13 are always shown as an amount.
      EXPECT_NE(Figure(6), kUndetermined);
      EXPECT_NE(Figure(13), kUndetermined);
    });
    Esc();
    ShowResults();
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
    // Feeding totals straight to the progress hook redraws the figures without running the engine;
    // TotalDebts appears on both row 6 and row 13.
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
    // Fills the status line with x so the notice's overwrite and padding can be checked.
    tui::WriteAt(4, 24, 7, 0, std::string(75, 'x'));
    const std::string savings_before = Figure(18);
    c.notice();
    for (int row : {14, 15, 16}) {
      EXPECT_EQ(Figure(row), c.figure) << row;
      EXPECT_EQ(Attr(kFigureColumn, row), Colour(14, 0)) << row;
    }
    // The notice changes only rows 14 to 16.
    EXPECT_EQ(Figure(18), savings_before) << "the savings row is left alone";
    // Both status texts are 31 characters: centred, they start at column 25.
    const std::string status = c.status;
    // Column 4 plus 21 blanks puts the status text at column 25.
    EXPECT_EQ(TextAt(4, 24, 75),
              std::string(21, ' ') + status + std::string(75 - 21 - status.size(), ' '));
  }
}

TEST_F(ResultsScreenTest, OnlyEscEndsTheScreenAndItRestoresWhatWasUnder) {
  ThePlan() = MakePlan({{"A", 0, 1000, 100}});
  const std::string before = ScreenOutsideStatusLine();
  std::string shown;
  Then([&] { shown = ScreenOutsideStatusLine(); });
  // A plain character, Enter, an arrow, a page key and a function key stand for the keys that must
  // be ignored.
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
  ShowResults();
  EXPECT_TRUE(machine.ScriptDone());
  EXPECT_EQ(ScreenOutsideStatusLine(), before) << Screen();
  // On exit the status line is blank, not left with the key hint.
  EXPECT_EQ(TextAt(4, 24, 75), std::string(75, ' '));
}

TEST_F(ResultsScreenTest, AnEmptyTableShowsTheNoticeAndComputesNothing) {
  ThePlan() = Plan{};
  // Seeded so that an unchanged value proves nothing was computed.
  TheResults().Totals.NormalPaid = 42;
  const std::string before = ScreenOutsideStatusLine();
  Then([this] {
    EXPECT_EQ(TextAt(15, 5, 50), " There are no records to print   Press any key... ")
        << Screen();
    EXPECT_EQ(Attr(15, 5), Colour(14, 4));
    EXPECT_EQ(TextAt(13, 4, 1), "\xDA") << "the single-line frame";
    EXPECT_EQ(Attr(13, 4), Colour(15, 4));
    // Three 777 Hz tones accompany the notice.
    EXPECT_EQ(machine.ToneFrequencies(), (std::vector<int>{777, 777, 777}));
  });
  // Unlike the results screen, this notice closes on any key.
  machine.Key(platform::KeyOfCharacter('q'));  // any key
  ShowResults();
  EXPECT_EQ(ScreenOutsideStatusLine(), before) << Screen();
  EXPECT_EQ(TheResults().Totals.NormalPaid, 42);
}

}  // namespace
