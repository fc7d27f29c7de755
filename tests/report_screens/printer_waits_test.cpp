// Printing to destinations that are slow, stuck or failing, on the virtual clock: what the
// screen shows, when the Retry/Abort prompt comes and with which reason, which keys are still
// answered, and what the destination holds after Esc, after Abort and after a run to the end.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/terminal/ascii_keys.h"
#include "reports/report_fixture.h"
#include "report_screens/reports.h"
#include "support/key_script.h"
#include "tui/screen.h"

namespace {

using report_test::PrinterMachine;

constexpr long long kNever = 1LL << 40;
constexpr long long kOneSecond = 1000;
const std::string kSendingBox = "Sending Priority Repor";
const std::string kPrompt = "Printer Error...  (R)etry or (A)bort";

struct Destination {
  const char* name;
  std::function<void(PrinterMachine&)> set_up;
  long long prompt_at_ms;  // virtual time the prompt comes up at; -1: it never does
  const char* reason;      // the status line under the prompt
};

void PrintTo(const Destination& d, std::ostream* out) { *out << d.name; }

const Destination kDestinations[] = {
    {"slow spooler", [](PrinterMachine& m) { m.StallPrinter(3000); }, -1, ""},
    // Four attempts of ten seconds each without progress.
    {"spooler or pipe that never reads", [](PrinterMachine& m) { m.StallPrinter(kNever); }, 40000,
     "Cannot print: the printer took nothing for 10 seconds"},
    {"spooler that reads all and never exits",
     [](PrinterMachine& m) { m.HoldNextPrintJobEnd(kNever); }, 30000,
     "Cannot print: the printer command did not finish within 30 seconds"},
    {"spooler that fails with a message",
     [](PrinterMachine& m) {
       m.FailNextPrintJob(platform::kIoDeviceWriteFault,
                          "lp: The printer or class does not exist.");
     },
     0, "Cannot print: lp: The printer or class does not exist."},
    {"full file system",
     [](PrinterMachine& m) {
       m.FailPrinterAfter(500, platform::kIoDiskFull, "printed.prn: No space left on device");
     },
     0, "Cannot print: printed.prn: No space left on device"},
    // The reason stays whole; the name gives way from its left.
    {"file in a folder with a long name",
     [](PrinterMachine& m) {
       m.FailPrinterAfter(0, platform::kIoPathNotFound,
                          "/home/someone/printing/a_rather_long_folder_name_for_the_printer/"
                          "printed.prn: No such file or directory");
     },
     0, "Cannot print: ...ame_for_the_printer/printed.prn: No such file or directory"},
};

class PrinterWaitsKeys : public report_test::ReportTest {
 protected:
  PrinterWaitsKeys() {
    Pay(AddCreditor("Alpha", 12, 1000, 100), 1, 24, 100);
    Pay(AddCreditor("Beta", 24, 500, 50), 1, 12, 50);
  }
  void Keys(const char* script) {
    for (const platform::KeyCode key : key_script::Parse(script)) machine.Key(key);
  }
  std::string PrintedText() const {
    const std::vector<uint8_t> bytes = machine.PrintedBytes();
    return std::string(bytes.begin(), bytes.end());
  }
  void PaintBackground() {
    for (int row = 1; row <= 25; ++row) tui::WriteAt(1, row, 9, 1, std::string(80, 'a' + row));
  }
};

class PrinterWaits : public PrinterWaitsKeys, public ::testing::WithParamInterface<Destination> {
 protected:
  static bool Waits(const Destination& d) { return d.prompt_at_ms != 0; }
};

// Within a second the terminal shows the box of the report going out; the prompt comes when
// the deadlines say, with the destination's reason under it; Abort leaves nothing printed and
// the screen as it was.
TEST_P(PrinterWaits, ShowTheSendingBoxThenThePromptWithItsReason) {
  const Destination& d = GetParam();
  d.set_up(machine);
  PaintBackground();
  const std::string row_7_before = machine.TextAt(1, 7, 80);
  Keys("<AltP>");
  long long scripted_ms = 0;
  // Keys typed while the job waits are dropped: each step waits for its moment.
  const auto at = [&](long long ms, std::function<void()> check) {
    machine.Pause(static_cast<int>(ms - scripted_ms));
    scripted_ms = ms;
    Then(std::move(check));
  };
  if (Waits(d)) {
    at(kOneSecond, [&] { EXPECT_EQ(machine.ShownTextAt(12, 7, 22), kSendingBox); });
  }
  if (d.prompt_at_ms > 0) {
    at(d.prompt_at_ms - 500, [&] { EXPECT_NE(machine.ShownTextAt(22, 13, 36), kPrompt); });
  }
  if (d.prompt_at_ms >= 0) {
    at(d.prompt_at_ms + (Waits(d) ? 500 : 0), [&] {
      EXPECT_EQ(machine.ShownTextAt(22, 13, 36), kPrompt);
      EXPECT_NE(machine.ShownTextAt(1, 24, 80).find(d.reason), std::string::npos)
          << machine.ShownTextAt(1, 24, 80);
    });
    Keys("a");
  }
  ShowReports(plan, results, kPriorityReport, store);
  EXPECT_TRUE(machine.ScriptDone());
  EXPECT_EQ(machine.TextAt(1, 7, 80), row_7_before) << "the screen comes back";
  if (d.prompt_at_ms >= 0) {
    EXPECT_EQ(PrintedText(), "") << "nothing of an aborted job prints";
  } else {
    EXPECT_EQ(PrintedText(), Printed()) << "a job that ran to its end is never cut";
    EXPECT_EQ(PrintedText().substr(PrintedText().size() - 3), "\f\x1b@");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, PrinterWaits, ::testing::ValuesIn(kDestinations), [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Esc while the job waits gives it up at once, leaving nothing printed; while a spooler that
// has the whole job finishes, Esc only stops waiting for it: the job is never cut.
TEST_F(PrinterWaitsKeys, EscGivesUpAWaitingJobAtOnceButNeverCutsAFinishedOne) {
  struct Case {
    const char* name;
    std::function<void(PrinterMachine&)> set_up;
    bool printed;
  };
  const Case kCases[] = {
      {"slow spooler", [](PrinterMachine& m) { m.StallPrinter(3000); }, false},
      {"never reads", [](PrinterMachine& m) { m.StallPrinter(kNever); }, false},
      {"never exits", [](PrinterMachine& m) { m.HoldNextPrintJobEnd(kNever); }, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    store = ReportStore();
    const std::size_t sent_before = machine.PrinterBytes().size();
    const std::size_t printed_before = machine.PrintedBytes().size();
    const int cancelled_before = machine.CancelledPrintJobs();
    const long long start = machine.ElapsedMs();
    machine.StallPrinter(0);
    c.set_up(machine);
    Keys("<AltP>");
    machine.Pause(kOneSecond);
    Keys("<Esc>");
    ShowReports(plan, results, kPriorityReport, store);
    EXPECT_LT(machine.ElapsedMs() - start, kOneSecond + 200) << "back at once";
    EXPECT_EQ(machine.CancelledPrintJobs() - cancelled_before, c.printed ? 0 : 1);
    const std::size_t sent = machine.PrinterBytes().size() - sent_before;
    EXPECT_EQ(machine.PrintedBytes().size() - printed_before, c.printed ? sent : 0);
    EXPECT_EQ(machine.TextAt(22, 13, 16), std::string(16, ' ')) << "no prompt" << Screen();
  }
}

// Keys other than Esc typed while a slow job goes out are taken and dropped, the screen
// showing the box throughout; the job then runs to its end.
TEST_F(PrinterWaitsKeys, OtherKeysAreTakenAndDroppedWhileAJobWaits) {
  machine.StallPrinter(5000);
  Keys("<AltP>");
  machine.Pause(kOneSecond);
  Keys("x<Enter><F1>a");
  machine.Pause(kOneSecond);
  Then([&] { EXPECT_EQ(machine.ShownTextAt(12, 7, 22), kSendingBox); });
  ShowReports(plan, results, kPriorityReport, store);
  EXPECT_TRUE(machine.ScriptDone());
  EXPECT_EQ(machine.CancelledPrintJobs(), 0);
  EXPECT_EQ(PrintedText(), Printed());
  EXPECT_GE(machine.ElapsedMs(), 5000);
}

// The reason borrows the status line only while the prompt is up: Retry puts it back.
TEST_F(PrinterWaitsKeys, TheStatusLineComesBackWhenThePromptCloses) {
  machine.FailPrinterAfter(500, platform::kIoDiskFull, "printed.prn: No space left on device");
  Keys("<AltP>");
  Then([&] {
    EXPECT_NE(machine.RowText(24).find("Cannot print: printed.prn: No space"), std::string::npos);
    machine.FailPrinterAfter(SIZE_MAX, platform::kIoOk);
  });
  Keys("r");
  ShowReports(plan, results, kPriorityReport, store);
  EXPECT_NE(machine.RowText(24).find("<Alt><P> To Print"), std::string::npos) << Screen();
  EXPECT_EQ(machine.CancelledPrintJobs(), 0);
}

// The terminal shows each box before the report's first byte goes out, and the formatting
// notice before the reports are formatted, even when nothing has to be waited for.
TEST_F(PrinterWaitsKeys, BoxesAreOnTheTerminalBeforeTheWorkStarts) {
  Keys("<AltP>");
  ShowReports(plan, results, kPriorityReport, store);
  EXPECT_TRUE(machine.formatting_notice_shown);
  ASSERT_FALSE(machine.shown_row_7_while_printing.empty());
  EXPECT_EQ(machine.shown_row_7_while_printing.front(), kSendingBox);
}

}  // namespace
