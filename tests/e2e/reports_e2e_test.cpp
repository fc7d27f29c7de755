// The reports in the real planner: the worked example typed through the menus, the priority
// report opened from the results screen, scrolled, and printed with Alt-P into a file named by
// THORNQUILLET_PRINTER; and a spooler that fails, which brings up the Retry/Abort prompt.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "e2e/planner_fixture.h"
#include "files/temp_directory.h"

namespace {

namespace xterm = e2e::xterm;

constexpr int kPledgeFieldColumn = 45;
const std::string kBlankLine(132, ' ');

// The directory is a base so that it is made, and made current, before the terminal starts.
struct InTemporaryDirectory {
  TemporaryDirectory directory;
};

class ReportsEndToEndTest : private InTemporaryDirectory, public e2e::PlannerTerminalTest {
 protected:
  ~ReportsEndToEndTest() override { ::unsetenv("THORNQUILLET_PRINTER"); }

  // The worked example: Alpha (12 %, 1000, 100) and Beta (24 %, 500, 50), pledge money 100.
  void TypeWorkedExampleAndOpenResults() {
    ASSERT_TRUE(StartPlanner());
    ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
    terminal.Send("4");
    ASSERT_TRUE(WaitForRecord(1)) << terminal.Dump();
    ASSERT_NO_FATAL_FAILURE(TypeCreditor("Alpha", "12", "1000", "100"));
    ASSERT_TRUE(WaitForRecord(2)) << terminal.Dump();
    ASSERT_NO_FATAL_FAILURE(TypeCreditor("Beta", "24", "500", "50"));
    ASSERT_TRUE(WaitForRecord(3)) << terminal.Dump();
    ASSERT_TRUE(WaitForEditing(kFieldColumn, kNameRow)) << terminal.Dump();
    terminal.Send(xterm::kEsc);
    ASSERT_TRUE(terminal.WaitUntil([&] { return !EntryFormShown(); })) << terminal.Dump();
    terminal.Send("3");
    ASSERT_TRUE(WaitForEditing(kPledgeFieldColumn, 12)) << terminal.Dump();
    terminal.Send(xterm::kF6);
    terminal.Send("100");
    terminal.Send(xterm::kEnter);
    ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(19, 12, "Enter Pledge Money"); }))
        << terminal.Dump();
    terminal.Send("7");
    ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  }
  bool ResultsKeyHintShown() {
    return WaitFor(5, 24, "<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri");
  }
  void OpenPriorityReport() {
    terminal.Send(xterm::kF10);
    ASSERT_TRUE(WaitFor(4, 6, "Payoff Strategy:  Highest Annual Percentage Rate"))
        << terminal.Dump();
  }
};

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[40];
  std::snprintf(date, sizeof date, "%2d/%2d/%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return date;
}

TEST_F(ReportsEndToEndTest, PriorityReportIsViewedScrolledAndPrintedIntoAFile) {
  ::setenv("THORNQUILLET_PRINTER", (std::filesystem::current_path() / "printed").c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(TypeWorkedExampleAndOpenResults());
  ASSERT_NO_FATAL_FAILURE(OpenPriorityReport());

  EXPECT_TRUE(Shows(6, 24, "<F1> Help    \x18 \x19 \x1A \x1B  <Pgup>  <Pgdn>"));
  EXPECT_TRUE(Shows(4, 14, "                          Priority  1      Beta                 24.00%"))
      << terminal.Dump();
  terminal.Send(xterm::kDown);
  ASSERT_TRUE(WaitFor(4, 13, "                          Priority  1      Beta")) << terminal.Dump();
  terminal.Send(xterm::kTab);
  ASSERT_TRUE(WaitFor(4, 13, "                Priority  1      Beta")) << terminal.Dump();
  terminal.Send(xterm::kEnd);
  ASSERT_TRUE(WaitFor(4, 5, std::string(48, ' ') + "Date Prepared:  " + Today()))
      << terminal.Dump();

  terminal.Send(xterm::kAltP);
  ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  const std::vector<std::string> lines = {
      kBlankLine,
      kBlankLine,
      "Payoff Strategy:  Highest Annual Percentage Rate                                        "
      "                  Date Prepared:  " + Today(),
      "                                                       Payoff Priority Report           "
      "                                     Page  1",
      "                                                         Pledge Money $ 100             "
      "                                            ",
      kBlankLine,
      kBlankLine,
      "                             Payoff                                             Starting"
      "          Monthly                           ",
      "                            Priority       Creditor               Apr            Balance"
      "          Payment                           ",
      kBlankLine,
      "                          Priority  1      Beta                 24.00%            500.00"
      "           50.00                            ",
      "                          Priority  2      Alpha                12.00%          1,000.00"
      "          100.00                            ",
      kBlankLine,
      kBlankLine,
      "                Normal Financial Profile                                  Accelerated Fin"
      "ancial Profile                             ",
      kBlankLine,
      "                Total outstanding debts......     1,500.00                Total outstandi"
      "ng debts......     1,500.00                ",
      "                Total interest paid..........       209.80                Total interest "
      "paid..........        66.91                ",
      "                Total money paid.............     1,709.80                Total money pai"
      "d.............     1,566.91                ",
      "                Number of months required....        31                   Number of mont"
      "hs required....         7                   ",
      kBlankLine,
      "                                                                          Total savings r"
      "ealized.......       142.90                ",
  };
  std::string expected = "\x0f";
  for (const std::string& line : lines) expected += line + "\r\n";
  expected += "\f\x1b@";
  const std::vector<uint8_t> printed = TemporaryDirectory::ReadBytes("printed");
  EXPECT_EQ(std::string(printed.begin(), printed.end()), expected);

  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(20, 18, "Total savings"); }))
      << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

TEST_F(ReportsEndToEndTest, ASpoolerThatFailsBringsUpTheRetryAbortPrompt) {
  ::setenv("THORNQUILLET_PRINTER", "|false", 1);
  ASSERT_NO_FATAL_FAILURE(TypeWorkedExampleAndOpenResults());
  ASSERT_NO_FATAL_FAILURE(OpenPriorityReport());
  terminal.Send(xterm::kAltP);
  ASSERT_TRUE(WaitFor(22, 13, "Printer Error...  (R)etry or (A)bort")) << terminal.Dump();
  terminal.Send("a");
  ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  EXPECT_TRUE(Shows(20, 18, "Total savings realized")) << "the results screen is back";
  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(20, 18, "Total savings"); }))
      << terminal.Dump();
  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
