// The reports in the real planner: the worked example typed through the menus, the priority
// report opened from the results screen, scrolled, and printed with Alt-P into a file named by
// THORNQUILLET_PRINTER; a spooler that fails, which brings up the Retry/Abort prompt with its
// reason; and a spooler that waits before it reads: the "Sending" box is on the terminal
// meanwhile, Esc or SIGTERM end it before it has the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/planner_fixture.h"
#include "e2e/process_figures.h"
#include "files/temp_directory.h"
#include "support/pdf_reader.h"

namespace {

namespace xterm = e2e::xterm;

const std::string kBlankLine(132, ' ');

// The directory is a base so that it is made, and made current, before the terminal starts.
struct InTemporaryDirectory {
  TemporaryDirectory directory;
};

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string Today() {
  const std::tm local = LocalNow();
  char date[40];
  std::snprintf(date, sizeof date, "%2d/%2d/%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return date;
}

class ReportsEndToEndTest : private InTemporaryDirectory, public e2e::PlannerTerminalTest {
 protected:
  ~ReportsEndToEndTest() override { ::unsetenv("THORNQUILLET_PRINTER"); }

  // The worked example, started in January, on the results screen.
  void TypeWorkedExampleAndOpenResults() {
    ASSERT_TRUE(StartPlanner());
    ASSERT_TRUE(ReachMainMenu()) << terminal.Dump();
    ASSERT_NO_FATAL_FAILURE(TypeWorkedExample());
    // Start in January, so that every payment falls in one year block: from the month after
    // this one, as a new plan starts, back to January.
    terminal.Send("1");
    ASSERT_TRUE(WaitFor(8, 24, "Use arrow keys   <Enter> Accept")) << terminal.Dump();
    for (int month = LocalNow().tm_mon + 2; month > 1 && month <= 12; --month) {
      terminal.Send(xterm::kLeft);
    }
    terminal.Send(xterm::kEnter);
    ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(8, 24, "Use arrow keys"); }))
        << terminal.Dump();
    terminal.Send("7");
    ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  }
  bool ResultsKeyHintShown() {
    return WaitFor(5, 24, "<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri");
  }
  // All three reports of the worked example printed with Alt-P to `destination`; the results
  // screen is back.
  void PrintAllThreeReportsTo(const std::string& destination) {
    ::setenv("THORNQUILLET_PRINTER", (std::filesystem::current_path() / destination).c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(TypeWorkedExampleAndOpenResults());
    terminal.Send(xterm::kF7);
    ASSERT_TRUE(WaitFor(4, 6, "Payoff Strategy:  Highest Annual Percentage Rate"))
        << terminal.Dump();
    terminal.Send(xterm::kAltP);
    ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  }
  void LeaveResults() {
    terminal.Send(xterm::kEsc);
    ASSERT_TRUE(terminal.WaitUntil([&] { return !Shows(20, 18, "Total savings"); }))
        << terminal.Dump();
  }
  void LeaveResultsAndQuit() {
    ASSERT_NO_FATAL_FAILURE(LeaveResults());
    ASSERT_NO_FATAL_FAILURE(QuitWithoutSaving());
    EXPECT_EQ(terminal.WaitForExit(), 0);
  }
  // A spooler that reads the job only once the file "go" exists, and notes its process id. The
  // reading is done by a second process of its group that ignores SIGTERM ("survivor.pid"), as
  // a command may leave one behind when its shell ends.
  void UseSpoolerWaitingForGo() {
    ::setenv("THORNQUILLET_PRINTER",
             "|echo $$ > spooler.pid; sh -c 'trap \"\" TERM; echo $$ > survivor.pid; "
             "while [ ! -e go ]; do sleep 0.02; done; cat > job.prn'",
             1);
  }
  pid_t PidIn(const char* file) {
    const auto written = [file] {
      std::error_code missing;
      return std::filesystem::file_size(file, missing) > 0 && !missing;
    };
    if (!terminal.WaitUntil(written)) {
      return -1;
    }
    long pid = -1;
    std::ifstream(file) >> pid;
    return static_cast<pid_t>(pid);
  }
  pid_t SpoolerPid() { return PidIn("spooler.pid") > 0 ? PidIn("survivor.pid") : -1; }
  bool SendingBoxShown() { return WaitFor(12, 7, "Sending Priority Report to the printer"); }
  // Alt-P on the priority report with the spooler waiting; its process id, or -1.
  pid_t StartPrintingToWaitingSpooler() {
    UseSpoolerWaitingForGo();
    TypeWorkedExampleAndOpenResults();
    if (::testing::Test::HasFatalFailure()) return -1;
    OpenPriorityReport();
    terminal.Send(xterm::kAltP);
    return SendingBoxShown() ? SpoolerPid() : -1;
  }
  // Lets the spooler go on, as it would once the printer is free: ended, it prints nothing.
  // `spooler` is the process that would read the job.
  bool SpoolerEndedWithoutTheJob(pid_t spooler) {
    std::ofstream("go");
    long long cpu = 0;
    return e2e::WaitForProcessEnd(spooler, 5000, cpu) && !std::filesystem::exists("job.prn");
  }
  void OpenPriorityReport() {
    terminal.Send(xterm::kF10);
    ASSERT_TRUE(WaitFor(4, 6, "Payoff Strategy:  Highest Annual Percentage Rate"))
        << terminal.Dump();
  }
};

// The first year block is labelled with this year, or with the next when a January plan is
// printed in December.
std::string FirstYear() {
  const std::tm local = LocalNow();
  return std::to_string(local.tm_year + 1900 + (local.tm_mon == 11 ? 1 : 0));
}

std::vector<std::string> PageHeader(const std::string& title_line) {
  return {kBlankLine, kBlankLine,
          "Payoff Strategy:  Highest Annual Percentage Rate                                      "
          "                    Date Prepared:  " + Today(),
          title_line,
          "                                                         Pledge Money $ 100           "
          "                                              "};
}

std::vector<std::string> YearBlockHeader() {
  return {kBlankLine, kBlankLine,
          "                 Annual                  Minimum                                      "
          "                                              ",
          "               Interest      Starting    Monthly   =====================================  " +
              FirstYear() + "  ====================================",
          "Creditor           Rate       Balance    Payment    Jan    Feb    Mar    Apr    May    Ju"
          "n    Jul    Aug    Sep    Oct    Nov    Dec",
          std::string(132, '=')};
}

// What the printer gets for all three reports of the worked example: each report with the
// setup codes before it and a form feed and the reset codes after it.
std::string AllThreeReportsPrinted() {
  std::vector<std::vector<std::string>> reports(3);
  reports[0] = PageHeader(
      "                                                      Monthly Payment Schedule          "
      "                                     Page  1");
  for (const std::string& line : YearBlockHeader()) reports[0].push_back(line);
  reports[0].push_back(
      "Beta             24.00%     $  500.00   $  50.00    150    150    150     73    ***    *"
      "**    ***    ***    ***    ***    ***    ***");
  reports[0].push_back(
      "Alpha            12.00%     $ 1000.00   $ 100.00    100    100    100    177    250    2"
      "50     67    ***    ***    ***    ***    ***");
  reports[1] = PageHeader(
      "                                                       Monthly Balance Report         "
      "                                       Page  1");
  for (const std::string& line : YearBlockHeader()) reports[1].push_back(line);
  reports[1].push_back(
      "Beta             24.00%     $  500.00    $ 50.00    360    217     72    ***    ***    *"
      "**    ***    ***    ***    ***    ***    ***");
  reports[1].push_back(
      "Alpha            12.00%     $ 1000.00    $100.00    910    819    727    558    313     "
      "66    ***    ***    ***    ***    ***    ***");
  reports[2] = PageHeader(
      "                                                       Payoff Priority Report         "
      "                                       Page  1");
  const std::vector<std::string> priority_body = {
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
  for (const std::string& line : priority_body) reports[2].push_back(line);
  std::string printed;
  for (const std::vector<std::string>& report : reports) {
    printed += "\x0f";
    for (const std::string& line : report) printed += line + "\r\n";
    printed += "\f\x1b@";
  }
  return printed;
}

TEST_F(ReportsEndToEndTest, AllThreeReportsAreViewedScrolledAndPrintedIntoAFile) {
  ::setenv("THORNQUILLET_PRINTER", (std::filesystem::current_path() / "printed").c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(TypeWorkedExampleAndOpenResults());
  terminal.Send(xterm::kF7);
  ASSERT_TRUE(WaitFor(4, 6, "Payoff Strategy:  Highest Annual Percentage Rate"))
      << terminal.Dump();

  EXPECT_TRUE(Shows(6, 24, "<F1> Help    \x18 \x19 \x1A \x1B  <Pgup>  <Pgdn>"));
  EXPECT_TRUE(Shows(4, 15, "Beta             24.00%     $  500.00   $  50.00    150"))
      << terminal.Dump();
  terminal.Send(xterm::kDown);
  ASSERT_TRUE(WaitFor(4, 14, "Beta             24.00%")) << terminal.Dump();
  terminal.Send(xterm::kTab);
  ASSERT_TRUE(WaitFor(4, 14, "       24.00%     $  500.00")) << terminal.Dump();
  terminal.Send(xterm::kEnd);
  ASSERT_TRUE(WaitFor(4, 5, std::string(48, ' ') + "Date Prepared:  " + Today()))
      << terminal.Dump();

  terminal.Send(xterm::kAltP);
  ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  const std::vector<uint8_t> printed = TemporaryDirectory::ReadBytes("printed");
  EXPECT_EQ(std::string(printed.begin(), printed.end()), AllThreeReportsPrinted());

  ASSERT_NO_FATAL_FAILURE(LeaveResultsAndQuit());
}

TEST_F(ReportsEndToEndTest, ASpoolerThatFailsBringsUpTheRetryAbortPrompt) {
  ::setenv("THORNQUILLET_PRINTER", "|false", 1);
  ASSERT_NO_FATAL_FAILURE(TypeWorkedExampleAndOpenResults());
  ASSERT_NO_FATAL_FAILURE(OpenPriorityReport());
  terminal.Send(xterm::kAltP);
  ASSERT_TRUE(WaitFor(22, 13, "Printer Error...  (R)etry or (A)bort")) << terminal.Dump();
  EXPECT_NE(terminal.RowText(24).find("Cannot print: the printer command ended with exit status 1"),
            std::string::npos)
      << terminal.Dump();
  terminal.Send("a");
  ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  EXPECT_TRUE(Shows(20, 18, "Total savings realized")) << "the results screen is back";
  ASSERT_NO_FATAL_FAILURE(LeaveResultsAndQuit());
}

// The command line's printer stream is what Alt-P sends, byte for byte: the same plan, saved
// from the screens, printed again by `thornquillet report all --printer`.
TEST_F(ReportsEndToEndTest, TheCommandLinesPrinterStreamIsWhatAltPPrinted) {
  ASSERT_NO_FATAL_FAILURE(PrintAllThreeReportsTo("printed"));
  const std::vector<uint8_t> printed = TemporaryDirectory::ReadBytes("printed");
  ASSERT_FALSE(printed.empty());

  ASSERT_NO_FATAL_FAILURE(LeaveResults());
  terminal.Send("8");
  ASSERT_TRUE(WaitFor(18, 5, " File Options  (S)ave  (L)oad  (N)ew   <Esc> ")) << terminal.Dump();
  terminal.Send("s");
  ASSERT_TRUE(WaitFor(20, 5, "       Save File Name:  ")) << terminal.Dump();
  terminal.Send("worked\r");
  ASSERT_TRUE(WaitFor(11, 2, "WORKED  ")) << terminal.Dump();

  std::string command_stream;
  FILE* command = ::popen((std::string("'") + PLANNER_PATH + "' report all WORKED.TQL --printer")
                              .c_str(), "r");
  ASSERT_NE(command, nullptr);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, command)) > 0;) {
    command_stream.append(buffer, n);
  }
  EXPECT_EQ(::pclose(command), 0);
  EXPECT_EQ(command_stream, std::string(printed.begin(), printed.end()));

  terminal.Send("9");
  EXPECT_EQ(terminal.WaitForExit(), 0);
}

// The lines of report `index` (0 to 2) of the printed bytes: each report is the setup byte, its
// lines with CR LF, a form feed and the two reset bytes.
std::vector<std::string> PrintedReportLines(const std::string& printed, int index) {
  std::size_t report_start = 0;
  for (int report = 0; report < index; ++report) report_start = printed.find('\f', report_start) + 3;
  const std::size_t form_feed = printed.find('\f', report_start);
  std::vector<std::string> lines;
  for (std::size_t at = report_start + 1; at < form_feed; at = printed.find("\r\n", at) + 2) {
    lines.push_back(printed.substr(at, printed.find("\r\n", at) - at));
  }
  return lines;
}

std::vector<std::string> PdfPageLines(const std::string& file, int page) {
  const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes(file);
  return pdf_reader::ComparableLines(
      pdf_reader::ReadPdf(std::string(bytes.begin(), bytes.end())).PageLines(page));
}

int PdfPages(const std::string& file) {
  const std::vector<uint8_t> bytes = TemporaryDirectory::ReadBytes(file);
  return pdf_reader::ReadPdf(std::string(bytes.begin(), bytes.end())).Pages();
}

// A destination ending in ".pdf" gets each print request as a new PDF of its pages.
TEST_F(ReportsEndToEndTest, EachPrintRequestToAPdfDestinationReplacesTheFileWithItsPages) {
  ASSERT_NO_FATAL_FAILURE(PrintAllThreeReportsTo("plan.pdf"));
  const std::string printed = AllThreeReportsPrinted();
  ASSERT_EQ(PdfPages("plan.pdf"), 3) << "one page for each report";
  for (int report = 0; report < 3; ++report) {
    EXPECT_EQ(PdfPageLines("plan.pdf", report + 1),
              pdf_reader::ComparableLines(PrintedReportLines(printed, report)))
        << "page " << report + 1;
  }

  OpenPriorityReport();
  terminal.Send(xterm::kAltP);
  ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  EXPECT_EQ(PdfPages("plan.pdf"), 1) << "the second request replaced the first";
  EXPECT_EQ(PdfPageLines("plan.pdf", 1),
            pdf_reader::ComparableLines(PrintedReportLines(printed, 2)));

  ASSERT_NO_FATAL_FAILURE(LeaveResultsAndQuit());
}

// The box is on the terminal while the spooler keeps the planner waiting; keys other than Esc
// are taken meanwhile; once the spooler reads, the whole job is printed and the results come
// back.
TEST_F(ReportsEndToEndTest, TheSendingBoxIsShownWhileASlowSpoolerTakesTheJob) {
  UseSpoolerWaitingForGo();
  ASSERT_NO_FATAL_FAILURE(TypeWorkedExampleAndOpenResults());
  ASSERT_NO_FATAL_FAILURE(OpenPriorityReport());
  terminal.Send(xterm::kAltP);
  ASSERT_TRUE(SendingBoxShown()) << terminal.Dump();
  terminal.Send("x");
  std::ofstream("go");
  ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  const std::string all = AllThreeReportsPrinted();
  const std::vector<uint8_t> printed = TemporaryDirectory::ReadBytes("job.prn");
  const std::string job(printed.begin(), printed.end());
  EXPECT_FALSE(job.empty());
  EXPECT_EQ(all.substr(all.size() - job.size()), job) << "the priority report, whole";
  ASSERT_NO_FATAL_FAILURE(LeaveResultsAndQuit());
}

// Esc, and a terminating signal, end the spooler before it sees the end of its input: it
// never prints the job, even once it would read.
TEST_F(ReportsEndToEndTest, EscEndsTheSpoolerBeforeItHasTheJob) {
  const pid_t spooler = StartPrintingToWaitingSpooler();
  ASSERT_GT(spooler, 0) << terminal.Dump();
  terminal.Send(xterm::kEsc);
  ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
  EXPECT_TRUE(SpoolerEndedWithoutTheJob(spooler));
  ASSERT_NO_FATAL_FAILURE(LeaveResultsAndQuit());
}

// Esc during a job that is stuck (a spooler that never reads) is answered as fast as at any
// screen: a key ends the printer's wait as soon as it arrives, and Esc is answered within a
// tenth of a second. The median of five tries counts, so one slow moment of a busy machine does
// not fail it; the figures are printed.
TEST_F(ReportsEndToEndTest, EscDuringAStuckJobIsAnsweredAtOnce) {
  ::setenv("THORNQUILLET_PRINTER", "|exec sleep 1000", 1);
  ASSERT_NO_FATAL_FAILURE(TypeWorkedExampleAndOpenResults());
  std::vector<double> delays_ms;
  for (int attempt = 0; attempt < 5; ++attempt) {
    ASSERT_NO_FATAL_FAILURE(OpenPriorityReport());
    terminal.Send(xterm::kAltP);
    ASSERT_TRUE(SendingBoxShown()) << terminal.Dump();
    const auto sent = std::chrono::steady_clock::now();
    terminal.Send(xterm::kEsc);
    ASSERT_TRUE(ResultsKeyHintShown()) << terminal.Dump();
    delays_ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
  }
  std::sort(delays_ms.begin(), delays_ms.end());
  std::printf("measure: Esc during a stuck print job answered in %.0f ms (median of 5; %.0f to %.0f)\n",
              delays_ms[2], delays_ms.front(), delays_ms.back());
  EXPECT_LT(delays_ms[2], 100.0);
  ASSERT_NO_FATAL_FAILURE(LeaveResultsAndQuit());
}

TEST_F(ReportsEndToEndTest, SigtermEndsTheSpoolerBeforeItHasTheJob) {
  const pid_t spooler = StartPrintingToWaitingSpooler();
  ASSERT_GT(spooler, 0) << terminal.Dump();
  terminal.Signal(SIGTERM);
  EXPECT_NE(terminal.WaitForExit(), 0);
  EXPECT_TRUE(SpoolerEndedWithoutTheJob(spooler));
}

TEST_F(ReportsEndToEndTest, AHangUpEndsTheSpoolerBeforeItHasTheJob) {
  const pid_t spooler = StartPrintingToWaitingSpooler();
  ASSERT_GT(spooler, 0) << terminal.Dump();
  const pid_t planner = terminal.ProgramPid();
  terminal.HangUp();
  long long cpu = 0;
  EXPECT_TRUE(e2e::WaitForProcessEnd(planner, 5000, cpu)) << "the planner ends";
  EXPECT_TRUE(SpoolerEndedWithoutTheJob(spooler));
}

}  // namespace
