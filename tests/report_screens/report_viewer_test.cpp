// The report viewer's keys as a table on stores of several sizes, and the whole request on
// the screen: formatting, viewing, the memory notice, printing and what is left afterwards.
#include "report_screens/report_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/ascii_keys.h"
#include "platform/machines/memory.h"
#include "reports/monthly_reports.h"
#include "reports/priority_report.h"
#include "reports/report_fixture.h"
#include "report_screens/reports.h"
#include "support/key_script.h"
#include "tui/screen.h"

namespace {

// Line i of the store (0-based) is its position in a store filled by FillStore.
int IndexOf(const ReportStore& store, const ReportLine* line) {
  // Counts the hops from the store's first line along `next` until `line` is reached, turning a
  // view's first or last pointer into the 0-based index the key table uses.
  int index = 0;
  for (const ReportLine* at = store.FirstLine; at != line; at = at->next) ++index;
  return index;
}

// Each stored line's text is its own index, "0" up to lines - 1. The memory budget goes back to
// its default before the store is cleared and refilled, so every case starts from the same budget
// whatever the case before it left.
void FillStore(ReportStore& store, int lines) {
  platform::SetMemoryBudget(platform::kDefaultMemoryBudget);  // frees the lines of before
  store.Clear();
  for (int i = 0; i < lines; ++i) store.StoreLine(std::to_string(i));
}

// A view whose first line is line `first` (0-based) of the store.
ReportView ViewAt(const ReportStore& store, int first, int offset) {
  // Moves the top-of-report window down by advancing first and last together, one step per line,
  // so the window keeps its height. Callers keep `first` at most the store size minus that height,
  // as the table and the page-down loop do, so `last` never walks past the store's end.
  ReportView view = TopOfReport(store.FirstLine);
  for (int i = 0; i < first; ++i) {
    view.first = view.first->next;
    view.last = view.last->next;
  }
  view.offset = offset;
  return view;
}

// One key case: the store's size, where the view starts (first line and column offset), the key
// script, and the view and action expected after the key.
struct KeyCase {
  int lines;
  int first, offset;
  const char* key;
  int then_first, then_offset;
  ViewerAction action;
};

// A key that moves the view answers with a plain redraw, the same action as a key the viewer
// ignores, such as Enter or Del.
constexpr ViewerAction kMoved = ViewerAction::kRedraw;
constexpr ViewerAction kRefused = ViewerAction::kRefused;

// Worked rows: with 30 lines the last possible first line is 11 (30 lines less a 19-line window),
// so PgDn from 0 stops at 11 instead of 18; with 100 lines it stops at 81. Sideways the offset
// runs from 0 to 58 (132 columns less 74 shown). Tab adds 10 but stops at 58, so 47 goes to 57 and
// 48 to 58; Shift-Tab takes 10 off but stops at 0.
const KeyCase kKeyCases[] = {
    // A store that fits the window cannot move up or down.
    {19, 0, 0, "<Up>", 0, 0, kRefused},
    {19, 0, 0, "<Down>", 0, 0, kRefused},
    {19, 0, 0, "<PgUp>", 0, 0, kRefused},
    {19, 0, 0, "<PgDn>", 0, 0, kRefused},
    {20, 0, 0, "<Down>", 1, 0, kMoved},
    {20, 1, 0, "<Down>", 1, 0, kRefused},
    {20, 1, 0, "<Up>", 0, 0, kMoved},
    // A page is 18 lines, cut short at either end of the store.
    {30, 0, 0, "<PgDn>", 11, 0, kMoved},
    {30, 11, 0, "<PgUp>", 0, 0, kMoved},
    {30, 11, 0, "<PgDn>", 11, 0, kRefused},
    {100, 0, 0, "<PgDn>", 18, 0, kMoved},
    {100, 18, 0, "<PgUp>", 0, 0, kMoved},
    {100, 80, 0, "<PgDn>", 81, 0, kMoved},
    {100, 5, 0, "<PgUp>", 0, 0, kMoved},
    // Sideways: the 74 shown columns of 132.
    {5, 0, 0, "<Left>", 0, 0, kRefused},
    {5, 0, 5, "<Left>", 0, 4, kMoved},
    {5, 0, 57, "<Right>", 0, 58, kMoved},
    {5, 0, 58, "<Right>", 0, 58, kRefused},
    {5, 0, 0, "<Home>", 0, 0, kRefused},
    {5, 0, 30, "<Home>", 0, 0, kMoved},
    {5, 0, 3, "<End>", 0, 58, kMoved},
    {5, 0, 58, "<End>", 0, 58, kRefused},
    {5, 0, 47, "<Tab>", 0, 57, kMoved},
    {5, 0, 48, "<Tab>", 0, 58, kMoved},
    {5, 0, 58, "<Tab>", 0, 58, kRefused},
    {5, 0, 11, "<ShiftTab>", 0, 1, kMoved},
    {5, 0, 10, "<ShiftTab>", 0, 0, kMoved},
    {5, 0, 0, "<ShiftTab>", 0, 0, kRefused},
    // Keys that end viewing or ask for help; anything else just redraws, including a "p"
    // (whose scan code is Alt-P's) and an Enter.
    {5, 0, 9, "<Esc>", 0, 9, ViewerAction::kDone},
    {5, 0, 9, "<AltP>", 0, 9, ViewerAction::kPrint},
    {5, 0, 9, "<F1>", 0, 9, ViewerAction::kHelp},
    {5, 0, 9, "p", 0, 9, kMoved},
    {5, 0, 9, "<Enter>", 0, 9, kMoved},
    {5, 0, 9, "<Del>", 0, 9, kMoved},
    // Nothing to move in an empty store.
    {0, 0, 0, "<Down>", 0, 0, kRefused},
    {0, 0, 0, "<PgDn>", 0, 0, kRefused},
    {0, 0, 0, "<Up>", 0, 0, kRefused},
    {0, 0, 0, "<Tab>", 0, 0, kRefused},
    {0, 0, 0, "<End>", 0, 0, kRefused},
    {0, 0, 0, "<Esc>", 0, 0, ViewerAction::kDone},
};

class ReportViewerTest : public report_test::ReportTest {
 protected:
  void Keys(const char* script) {
    for (const platform::KeyCode key : key_script::Parse(script)) machine.Key(key);
  }
  // Only 600 Hz tones of 50 ms count as refusals, so other beeps, such as the printer error's, are
  // not mistaken for them.
  int RefusalTones() const {
    int tones = 0;
    for (const platform::Tone& tone : machine.Tones()) {
      tones += tone.hertz == 600 && tone.length_ms == 50 ? 1 : 0;
    }
    return tones;
  }
  // Every cell and its colour outside the status line and the clock's row.
  std::string ScreenOutsideStatusLine() const {
    // Two characters per cell, the text and then the attribute as a byte, so a cell restored with
    // the right letter but the wrong colour still differs.
    std::string cells;
    for (int row = 1; row <= 25; ++row) {
      // Row 2 holds the clock and row 24 the status line. Both are allowed to change while
      // viewing, so they are left out of the comparison.
      if (row == 2 || row == 24) continue;
      for (int column = 1; column <= 80; ++column) {
        cells += machine.TextAt(column, row, 1);
        cells += static_cast<char>(machine.AttributeAt(column, row));
      }
    }
    return cells;
  }
  void TwoCreditorPlan() {
    Pay(AddCreditor("Alpha", 12, 1000, 100), 1, 24, 100);
    Pay(AddCreditor("Beta", 24, 500, 50), 1, 12, 50);
    // Each row is filled with its own letter, 'a' + row, so any cell left unrestored or restored
    // from the wrong row shows up. Row 22, for example, holds 'w', which the viewing test expects
    // just right of the window.
    for (int row = 1; row <= 25; ++row) tui::WriteAt(1, row, 9, 1, std::string(80, 'a' + row));
  }
};

TEST_F(ReportViewerTest, KeysMoveTheViewOrAreRefused) {
  for (const KeyCase& c : kKeyCases) {
    FillStore(store, c.lines);
    ReportView view = c.lines == 0 ? ReportView() : ViewAt(store, c.first, c.offset);
    const platform::KeyCode key = key_script::Parse(c.key)[0];
    const std::string what = std::to_string(c.lines) + " lines, " + std::to_string(c.first) +
                             "/" + std::to_string(c.offset) + " " + c.key;
    // An empty store uses a default view and skips the index checks below, since there is no line
    // to count to.
    EXPECT_EQ(ActOnViewerKey(view, key), c.action) << what;
    EXPECT_EQ(view.offset, c.then_offset) << what;
    if (c.lines == 0) continue;
    EXPECT_EQ(IndexOf(store, view.first), c.then_first) << what;
    // The last line is first + min(lines, window height) - 1, so a store smaller than the window
    // shows all of its lines.
    EXPECT_EQ(IndexOf(store, view.last), c.then_first + std::min(c.lines, kViewLines) - 1) << what;
  }
}

TEST_F(ReportViewerTest, TabAndShiftTabWalkTheMarginsInTens) {
  FillStore(store, 3);
  ReportView view = TopOfReport(store.FirstLine);
  std::vector<int> offsets;
  // Both loops stop at the first key that does not answer with a redraw, which is the refusal at a
  // margin. From 0 the offsets go up by tens to 50 and then to 58, then come back down by tens
  // from 58 to 8 and finally to 0.
  while (ActOnViewerKey(view, key_script::Parse("<Tab>")[0]) == ViewerAction::kRedraw) {
    offsets.push_back(view.offset);
  }
  while (ActOnViewerKey(view, key_script::Parse("<ShiftTab>")[0]) == ViewerAction::kRedraw) {
    offsets.push_back(view.offset);
  }
  EXPECT_EQ(offsets, (std::vector<int>{10, 20, 30, 40, 50, 58, 48, 38, 28, 18, 8, 0}));
}

// Over every store size: a page down goes 18 lines or to the end of the store, the view
// keeps its height, and from the top a page down and up comes back to the first line.
TEST_F(ReportViewerTest, PageDownStopsAtTheEndAndPageUpComesBack) {
  const platform::KeyCode page_down = key_script::Parse("<PgDn>")[0];
  const platform::KeyCode page_up = key_script::Parse("<PgUp>")[0];
  for (int lines = 1; lines <= 80; ++lines) {
    FillStore(store, lines);
    const int last_first = std::max(0, lines - kViewLines);
    for (int first = 0; first <= last_first; ++first) {
      ReportView view = ViewAt(store, first, 0);
      const int expected = std::min(first + 18, last_first);
      // A page-down that cannot move at all is refused rather than redrawn.
      EXPECT_EQ(ActOnViewerKey(view, page_down), expected == first ? kRefused : kMoved);
      EXPECT_EQ(IndexOf(store, view.first), expected) << lines << " lines from " << first;
      EXPECT_EQ(IndexOf(store, view.last), expected + std::min(lines, kViewLines) - 1);
      if (first == 0 && expected > 0) {
        EXPECT_EQ(ActOnViewerKey(view, page_up), kMoved);
        EXPECT_EQ(IndexOf(store, view.first), 0) << lines;
      }
    }
  }
}

// The payment schedule from the results screen's F8: the window of lines in light cyan, the
// key hint, refusals beeping, and on Esc the screen as before apart from the status line.
TEST_F(ReportViewerTest, ViewingShowsTheStoredLinesAndLeavesTheScreenAsItWas) {
  TwoCreditorPlan();
  const std::string before = ScreenOutsideStatusLine();
  // The memory mark and the largest free block are taken before viewing, so the test can show that
  // everything the formatted report held is given back.
  const platform::MemoryMark mark = platform::Mark();
  const std::size_t free_before = platform::LargestFreeBlock();
  Then([&] {
    EXPECT_EQ(machine.TextAt(4, 6, 74),
              "Payoff Strategy:  Highest Annual Percentage Rate                          ");
    // Attribute 11 is light cyan on black, the colour of the report lines.
    EXPECT_EQ(machine.AttributeAt(4, 6), 11);
    EXPECT_EQ(machine.TextAt(4, 15, 74),
              "Alpha            12.00%     $ 1000.00   $ 100.00    100    100    100    1");
    // Screen rows 4 to 22 hold the window's 19 lines, so row 22 shows the report's 19th line.
    EXPECT_EQ(machine.TextAt(4, 22, 74), std::string(74, '=')) << "line 19: the second year's";
    EXPECT_EQ(machine.TextAt(6, 24, 70),
              "<F1> Help    \x18 \x19 \x1A \x1B  <Pgup>  <Pgdn>  <Home>  <End>  <Alt><P> To "
              "Print");
    EXPECT_EQ(machine.AttributeAt(6, 24), 7);
    EXPECT_EQ(machine.TextAt(3, 4, 1), " ") << "the window's blank border";
    // Column 78 is still inside the window, while column 79 already shows the background row's
    // letter.
    EXPECT_EQ(machine.AttributeAt(78, 22), 11);
    EXPECT_EQ(machine.TextAt(79, 22, 1), "w");
  });
  // Down moves one line and End moves to offset 58. The next Right is then refused, which gives
  // the one refusal tone counted below.
  Keys("<Down><End>");
  Then([&] {
    EXPECT_EQ(machine.TextAt(4, 5, 74), std::string(48, ' ') + "Date Prepared:   3/ 7/2027")
        << "one line down, 58 columns right";
    EXPECT_EQ(machine.TextAt(4, 22, 74),
              " 100    100    100    100    100    100    100    100    100    100    100")
        << "line 20: Alpha in the second year";
  });
  Keys("<Right><Home><Esc>");
  ShowReports(plan, results, kPaymentScheduleReport, store);

  EXPECT_EQ(machine.formatting_notice,
            "Formatting Report for Screen Viewing/Please Stand By.../11/11");
  EXPECT_EQ(RefusalTones(), 1) << "Right at the right margin";
  EXPECT_EQ(ScreenOutsideStatusLine(), before);
  EXPECT_TRUE(machine.PrinterBytes().empty());
  // Both memory measures must match what they were before, so no storage from formatting or
  // viewing is kept.
  EXPECT_EQ(platform::Mark(), mark);
  EXPECT_EQ(platform::LargestFreeBlock(), free_before);
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(ReportViewerTest, HelpOpensOverTheViewAndTheViewComesBack) {
  TwoCreditorPlan();
  Keys("<F1>");
  Then([&] {
    EXPECT_NE(machine.Dump().find("Help - View Reports"), std::string::npos) << machine.Dump();
  });
  Keys("<Esc>");
  Then([&] { EXPECT_EQ(machine.TextAt(4, 6, 16), "Payoff Strategy:"); });
  Keys("<Esc>");
  ShowReports(plan, results, kBalanceReport, store);
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(ReportViewerTest, MemoryNoticeComesBeforeViewingWhatWasStored) {
  TwoCreditorPlan();
  // The budget allows the reserve plus 2000, so only part of the reports can be stored. That is
  // what brings up the memory notice before viewing.
  platform::SetMemoryBudget(kStoreReserve + 2000);
  Then([&] {
    EXPECT_EQ(machine.TextAt(11, 12, 59),
              "There was not enough memory available for all the report(s)");
    EXPECT_EQ(machine.TextAt(11, 13, 59),
              "  Press any key to view the information that is available  ");
    EXPECT_EQ(machine.TextAt(11, 15, 59),
              "Note:  This will not effect the printing of the report(s)  ");
    // 14 + 16 * 4 is yellow on red for the notice text, and 15 + 16 * 4 is bright white on red for
    // its frame.
    EXPECT_EQ(machine.AttributeAt(11, 12), 14 + 16 * 4);
    EXPECT_EQ(machine.AttributeAt(9, 11), 15 + 16 * 4) << "the frame";
  });
  Keys("x");
  Then([&] {
    EXPECT_EQ(machine.TextAt(4, 6, 16), "Payoff Strategy:");
    EXPECT_EQ(machine.TextAt(11, 12, 20), "        Interest    ") << "the notice is closed";
  });
  Keys("<PgDn><AltP>");
  ShowReports(plan, results, kAllReports, store);
  // With fewer than 20 lines stored the window cannot scroll, so PgDn is refused once. Printing
  // still formats every report afresh, as the three form feeds show.
  EXPECT_EQ(RefusalTones(), 1) << "fewer than 20 lines were stored";
  const std::string printed = Printed();
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 3)
      << "all three reports printed in full";
}

// Alt-P prints the selection afresh, report by report, each under its own "Sending" box.
TEST_F(ReportViewerTest, AltPPrintsEveryReportOfTheSelectionUnderItsSendingBox) {
  TwoCreditorPlan();
  Keys("<AltP>");
  ShowReports(plan, results, kAllReports, store);
  const std::string all = Printed();
  EXPECT_EQ(machine.PrintJobEnds(), (std::vector<std::size_t>{all.size()})) << "one job";

  std::vector<std::string> expected_boxes;
  std::string expected;
  const struct {
    decltype(ReportGenerator::generate) report;
    const char* box;
  } kReports[] = {
      {PaymentScheduleReport, "Sending Payment Report to the printer  Please standby... "},
      {BalanceReport, "Sending Balance Report to the printer  Please standby... "},
      {PriorityReport, "Sending Priority Report to the printer  Please standby..."},
  };
  // Prints each report again on its own to build the expected bytes. The count of write calls it
  // takes is how many times that report's box must be on row 7 while its bytes go out.
  for (const auto& r : kReports) {
    const std::size_t from = machine.PrinterBytes().size();
    const int calls = machine.write_calls;
    Print(r.report);
    expected += Printed().substr(from);
    expected_boxes.insert(expected_boxes.end(), machine.write_calls - calls, r.box);
  }
  EXPECT_EQ(all, expected);
  const std::vector<std::string> boxes(machine.screen_row_7_while_printing.begin(),
                                       machine.screen_row_7_while_printing.begin() +
                                           static_cast<long>(expected_boxes.size()));
  EXPECT_EQ(boxes, expected_boxes);
  // The priority box reads "Sending Priority Repor" because the row is read 22 columns wide.
  EXPECT_EQ(machine.sending_boxes,
            (std::vector<std::string>{"Sending Payment Report", "Sending Balance Report",
                                      "Sending Priority Repor"}));
}

TEST_F(ReportViewerTest, AbortInTheFirstReportPrintsNothingMore) {
  TwoCreditorPlan();
  // The failure comes after 500 bytes, inside the first report. The check then clears it, so the
  // Abort typed next is the only thing that ends the job.
  machine.FailPrinterAfter(500, platform::kIoDeviceWriteFault);
  Keys("<AltP>");
  Then([&] {
    EXPECT_EQ(machine.TextAt(12, 7, 22), "Sending Payment Report");
    machine.FailPrinterAfter(SIZE_MAX, platform::kIoOk);
  });
  Keys("A");
  const int tones_before = static_cast<int>(machine.Tones().size());
  ShowReports(plan, results, kAllReports, store);
  // Exactly the 500 bytes sent before the failure reach the printer, and no later report is
  // started.
  EXPECT_EQ(machine.PrinterBytes().size(), 500u);
  EXPECT_EQ(machine.sending_boxes, std::vector<std::string>{"Sending Payment Report"});
  EXPECT_EQ(machine.PrintJobEnds().size(), 1u) << "the job is ended after an Abort too";
  EXPECT_GT(static_cast<int>(machine.Tones().size()), tones_before);
  EXPECT_TRUE(machine.ScriptDone());
}

// A job the spooler refuses at its end is offered again: Retry sends the whole request once
// more, Abort drops it.
TEST_F(ReportViewerTest, FailedJobIsRetriedWholeOrDropped) {
  struct Case {
    const char* answers;
    std::size_t jobs;
  };
  for (const Case c : {Case{"r", 2}, Case{"a", 1}}) {
    plan = Plan();
    results = Results();
    store = ReportStore();
    TwoCreditorPlan();
    // Only the job's end fails, so every byte goes out before the prompt comes up.
    machine.FailNextPrintJob(platform::kIoDeviceWriteFault);
    const std::size_t from = machine.PrinterBytes().size();
    const std::size_t jobs_before = machine.PrintJobEnds().size();
    Keys("<AltP>");
    Then([&] { EXPECT_EQ(machine.TextAt(22, 13, 16), "Printer Error..."); });
    Keys(c.answers);
    ShowReports(plan, results, kPriorityReport, store);
    ASSERT_EQ(machine.PrintJobEnds().size() - jobs_before, c.jobs) << c.answers;
    const std::string printed = Printed().substr(from);
    // The first job's size comes from its recorded end. A Retry must repeat the whole request byte
    // for byte, so the output is twice that size and its tail equals its head.
    const std::size_t one_job = machine.PrintJobEnds()[jobs_before] - from;
    EXPECT_EQ(printed.size(), one_job * c.jobs) << c.answers;
    EXPECT_EQ(printed.substr(printed.size() - one_job), printed.substr(0, one_job));
  }
}

}  // namespace
