// The command line from arguments to exit code, standard output and standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/command_fixture.h"
#include "answers/plan_calendar.h"
#include "support/own_device.h"

namespace command_test {
namespace {

// Every test starts with four plan files in the fixture's directory: the worked example, a default
// Plan(), a worked-example record one byte short, and one with a zeroed byte at
// kFirstMarkerOffset. Tests that list the directory expect exactly these four names.
class CommandRunTest : public CommandTest {
 protected:
  CommandRunTest() {
    WritePlan("worked.tql", WorkedExample());
    WritePlan("empty.tql", Plan());
    const PlanRecord record = EncodePlanRecord(WorkedExample());
    std::vector<uint8_t> bytes(record.begin(), record.end());
    // short.tql is the worked record less its last byte, and the table expects it to be refused as
    // not a valid TQL data file.
    bytes.pop_back();
    TemporaryDirectory::WriteBytes("short.tql", bytes);
    bytes = std::vector<uint8_t>(record.begin(), record.end());
    // marker.tql differs from worked.tql only in this byte, so its refusal below turns on that
    // byte alone.
    bytes[plan_record::kFirstMarkerOffset] = 0;
    TemporaryDirectory::WriteBytes("marker.tql", bytes);
  }
};

// The exit codes follow the rows: 0 for success, 2 for a mistake on the command line, and 1 for a
// file, plan or output problem.
TEST_F(CommandRunTest, ExitCodeAndFirstLineOfOutputOrTheErrorLine) {
  struct Case {
    std::vector<std::string> arguments;
    int exit_code;
    const char* first_out;  // the first line of standard output; "" when there is none
    const char* err;        // all of standard error
  };
  // The schedule report's first output line is expected to be 132 spaces.
  const std::string blanks(132, ' ');
  // The CSV rows end in "\r" because OutLines splits only at "\n", leaving the carriage return of
  // each CRLF line ending.
  const Case cases[] = {
      {{"--help"}, 0,
       "Usage: thornquillet                         the full-screen planner", ""},
      {{"--version"}, 0, "thornquillet (Thornquillet(tm) Debt Liquidator) 1.0", ""},
      {{"compare", "worked.tql"}, 0,
       "worked.tql: 2 creditors owing $1,500.00, Plan 1 from January 2027, pledge money "
       "$100.00 a month",
       ""},
      // The planner treats BUDGET.TQL and budget.tql as one file.
      {{"compare", "WORKED.TQL"}, 0,
       "WORKED.TQL: 2 creditors owing $1,500.00, Plan 1 from January 2027, pledge money "
       "$100.00 a month",
       ""},
      {{"compare", "--pledge", "25.5", "--start-month", "3", "--plan", "2", "worked.tql"}, 0,
       "worked.tql: 2 creditors owing $1,500.00, Plan 2 from March 2026, pledge money $25.50 a "
       "month",
       ""},
      {{"report", "schedule", "worked.tql"}, 0, blanks.c_str(), ""},
      {{"report", "--csv", "balance", "worked.tql"}, 0, "year,month,priority,creditor,amount\r",
       ""},
      {{"chart", "--csv", "worked.tql"}, 0,
       "month,calendar month,owed with minimum payments only,owed with the plan\r", ""},
      {{"chart", "worked.tql"}, 0,
       "Total still owed - Highest Annual Percentage Rate, pledge $100.00 a month", ""},
      {{"tabulate", "worked.tql"}, 2, "",
       "thornquillet: unknown command 'tabulate' (try 'thornquillet --help')\n"},
      {{"caf\xC3\xA9", "worked.tql"}, 2, "",
       "thornquillet: unknown command 'caf\xC3\xA9' (try 'thornquillet --help')\n"},
      {{"compare", "--verbose", "worked.tql"}, 2, "",
       "thornquillet: unknown option '--verbose' (try 'thornquillet --help')\n"},
      {{"chart", "--start-month", "13", "worked.tql"}, 2, "",
       "thornquillet: --start-month takes a month from 1 (January) to 12 (December), or a year "
       "from 1900 to 9994 and a month as YYYY-MM, such as 2027-03\n"},
      {{"compare", "missing.tql"}, 1, "", "thornquillet: missing.tql: no such file\n"},
      // File names come from the shell as they are; only the plan's own texts are converted.
      {{"compare", "caf\xC3\xA9.tql"}, 1, "", "thornquillet: caf\xC3\xA9.tql: no such file\n"},
      {{"compare", "short.tql"}, 1, "", "thornquillet: short.tql: not a valid TQL data file\n"},
      {{"report", "all", "marker.tql"}, 1, "", "thornquillet: marker.tql: not a valid TQL data file\n"},
      {{"chart", "empty.tql"}, 1, "", "thornquillet: empty.tql: the plan has no creditors\n"},
      {{"chart", "--svg", "no-such-directory/payoff.svg", "worked.tql"}, 1, "",
       "thornquillet: no-such-directory/payoff.svg: no such directory\n"},
      {{"chart", "--svg", ".", "worked.tql"}, 1, "", "thornquillet: .: a directory has that name\n"},
  };
  for (const Case& c : cases) {
    // The first and last arguments name the command and the plan file, which is enough to tell the
    // rows apart.
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
    const CommandRun run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code);
    const std::vector<std::string> lines = run.OutLines();
    // A run with no standard output is compared as "".
    EXPECT_EQ(lines.empty() ? "" : lines[0], c.first_out);
    EXPECT_EQ(run.err, c.err);
  }
}

// A device in the picture's place is refused and left alone; the device is the test's own, so
// that a broken refusal replaces nothing the machine needs.
TEST_F(CommandRunTest, APictureIsNeverPutInPlaceOfADevice) {
  // The test is skipped where MakeOwnDevice cannot make the device.
  if (!MakeOwnDevice("null", OwnDevice::kNull)) GTEST_SKIP() << kNoOwnDevice;
  const CommandRun run = Run({"chart", "--svg", "null", "worked.tql"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: null is not a regular file\n");
  struct stat info {};
  // lstat examines the name itself without following a link, so this confirms that "null" is still
  // a character device after the refusal.
  ASSERT_EQ(::lstat("null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(CommandRunTest, AFileTheMachineCannotOpenOrReadIsReported) {
  // The first two failures are injected into the read call, and the expected messages show the
  // read's own error text: kIoReadError gives input/output error, and kIoIsDirectory gives a
  // directory has that name.
  machine.FailFileCall(platform::FileCall::kRead, platform::kIoReadError);
  EXPECT_EQ(Run({"compare", "worked.tql"}).err, "thornquillet: worked.tql: input/output error\n");
  // The read's own reason, not a general one.
  machine.FailFileCall(platform::FileCall::kRead, platform::kIoIsDirectory);
  EXPECT_EQ(Run({"compare", "worked.tql"}).err,
            "thornquillet: worked.tql: a directory has that name\n");
  machine.FailFileCall(platform::FileCall::kOpen, platform::kIoAccessDenied);
  // An open refused with kIoAccessDenied exits 1 with permission denied and writes nothing to
  // standard output.
  const CommandRun run = Run({"compare", "worked.tql"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: worked.tql: permission denied\n");
  EXPECT_EQ(run.out, "");
}

TEST_F(CommandRunTest, AReportTheStoreCannotHoldWholeEndsWithAnErrorAfterTheLinesThatFit) {
  // The full report is taken first under the default budget. It is then the yardstick for the run
  // squeezed to 8 KiB, whose output must be a strict prefix of at least six lines.
  const std::vector<std::string> whole = Run({"report", "all", "worked.tql"}).OutLines();
  platform::SetMemoryBudget(8 * 1024);
  const CommandRun run = Run({"report", "all", "worked.tql"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: not enough memory for the whole report\n");
  const std::vector<std::string> part = run.OutLines();
  ASSERT_GT(part.size(), 5u);
  ASSERT_LT(part.size(), whole.size());
  EXPECT_EQ(part, std::vector<std::string>(whole.begin(), whole.begin() + part.size()));
}

TEST_F(CommandRunTest, APictureThatCannotBeWrittenWholeLeavesNoFileBehind) {
  // The writes fail partway with a full disk. The check of Names afterwards proves that no partial
  // payoff.svg or other leftover remains beside the four plan files.
  machine.FailFileWritesAfter(100, platform::kIoDiskFull);
  const CommandRun run = Run({"chart", "--svg", "payoff.svg", "worked.tql"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "thornquillet: payoff.svg: no space left on device\n");
  EXPECT_EQ(TemporaryDirectory::Names(),
            (std::vector<std::string>{"empty.tql", "marker.tql", "short.tql", "worked.tql"}));
}

TEST_F(CommandRunTest, APictureGoesToItsFileAndNothingToStandardOutput) {
  const CommandRun run = Run({"chart", "--svg", "payoff.svg", "worked.tql"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  // The 38 bytes compared are exactly the length of the XML declaration expected at the start of
  // the file.
  const std::vector<uint8_t> svg = TemporaryDirectory::ReadBytes("payoff.svg");
  EXPECT_EQ(std::string(svg.begin(), svg.begin() + 38),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

// A name or word from the command line never reaches the terminal with its control characters:
// "\e[2J" would clear the screen, "\e]0;..." retitle the window.
TEST_F(CommandRunTest, ControlCharactersFromTheCommandLineAreShownEscaped) {
  const std::string clear = "\x1b[2J";
  // The escape byte reaches standard error as the four characters \x1b, both in a file name and in
  // an unknown command.
  EXPECT_EQ(Run({"compare", clear + ".TQL"}).err, "thornquillet: \\x1b[2J.TQL: no such file\n");
  EXPECT_EQ(Run({"compare\x1b]0;owned\x07", "worked.tql"}).err,
            "thornquillet: unknown command 'compare\\x1b]0;owned\\x07' (try 'thornquillet --help')\n");
  // The single byte 0x9b is escaped as well as ESC.
  EXPECT_EQ(Run({"chart", "--svg", "\x9b" "2J/p.svg", "worked.tql"}).err,
            "thornquillet: \\x9b2J/p.svg: no such directory\n");
  // With a real file under the odd name the compare succeeds, so its standard output is checked
  // too: it has no raw ESC, and the first line starts with the escaped name.
  std::filesystem::copy_file("worked.tql", clear + ".TQL");
  const CommandRun run = Run({"compare", clear + ".TQL"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  // rfind with position 0 matches only at the start, making this a starts-with test.
  EXPECT_EQ(run.OutLines().at(0).rfind("\\x1b[2J.TQL: ", 0), 0u) << run.out;
}

TEST_F(CommandRunTest, ThePlanFileIsNeverChanged) {
  const std::vector<uint8_t> before = TemporaryDirectory::ReadBytes("worked.tql");
  for (const char* command : {"report", "compare", "chart"}) {
    std::vector<std::string> arguments{command, "worked.tql", "--strategy", "3", "--pledge", "9"};
    // report needs its kind before the file, so "all" is inserted after the command.
    if (arguments[0] == "report") arguments.insert(arguments.begin() + 1, "all");
    EXPECT_EQ(Run(arguments).exit_code, 0) << command;
  }
  EXPECT_EQ(TemporaryDirectory::ReadBytes("worked.tql"), before);
}

}  // namespace
}  // namespace command_test

namespace command_test {
namespace {

// Plans whose figures come to nothing: two debts of a cent with no minimum payment under Plan 2
// (the schedules pay nothing in the first month), and a single dollar. Every command shows
// them with month names of its calendar, no negative money paid and zero as "0.00".
class ZeroMonthPlanTest : public CommandTest {
 protected:
  // cents.tql uses Plan 2 with two debts of one cent and no minimum payments. dollar.tql holds one
  // debt of a dollar.
  ZeroMonthPlanTest() {
    WritePlan("cents.tql", MakePlan({{"A", 12, 0.01, 0}, {"B", 12, 0.01, 0}},
                                    {kHighestRate, 2, 3, 100}));
    WritePlan("dollar.tql", MakePlan({{"A", 12, 1, 1}}, {kHighestRate, 1, 3, 100}));
  }
};

// Index 1 is January of the calendar's year and each step is a month. Index 0 falls in the
// previous December, and -12 is thirteen months before index 1, December 2024.
TEST(PlanCalendar, EveryMonthIndexHasItsMonthEvenBeforeThePlan) {
  const PlanCalendar calendar{2026};
  const std::pair<int, const char*> cases[] = {
      {1, "Jan 2026"}, {12, "Dec 2026"}, {13, "Jan 2027"}, {0, "Dec 2025"},
      {-11, "Jan 2025"}, {-12, "Dec 2024"}};
  for (const auto& [index, name] : cases) EXPECT_EQ(calendar.ShortName(index), name) << index;
  EXPECT_EQ(calendar.IsoName(0), "2025-12");
  EXPECT_EQ(calendar.LongName(0), "December 2025");
}

TEST_F(ZeroMonthPlanTest, EveryCommandShowsFiguresThatCanBe) {
  const std::vector<std::vector<std::string>> commands = {
      {"compare"}, {"compare", "--csv"}, {"goal", "12"}, {"goal", "--csv", "12"},
      {"payoff"},  {"payoff", "--csv"},  {"chart", "--csv"}};
  for (const char* plan : {"cents.tql", "dollar.tql"}) {
    for (const char* start : {"1", "3", "12"}) {
      for (std::vector<std::string> arguments : commands) {
        // The start month and the plan file are appended last, after any options and goal months.
        arguments.insert(arguments.end(), {"--start-month", start, plan});
        const CommandRun run = Run(arguments);
        SCOPED_TRACE(arguments[0] + " " + arguments[1] + " " + plan + " from month " + start);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        // Besides "-0.00", no figure may start with a minus sign after a space or a comma, the
        // separators of the text and CSV outputs.
        EXPECT_EQ(run.out.find("-0.00"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(" -"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(",-"), std::string::npos) << run.out;
      }
    }
  }
  // Counted as finished in no months: debt free as the plan starts, not in the month before.
  EXPECT_NE(Run({"compare", "--csv", "cents.tql"}).out.find(
                "Highest Annual Percentage Rate,0,2026-03,0.00,0.00,0.02,"),
            std::string::npos);
  // With --start-month 1 the finish month written is 2027-01, the same month that the plan starts.
  EXPECT_NE(Run({"goal", "--csv", "12", "--start-month", "1", "cents.tql"}).out.find(
                "Highest Annual Percentage Rate,0.01,0,0.00,2027-01\r"),
            std::string::npos);
}

}  // namespace
}  // namespace command_test
