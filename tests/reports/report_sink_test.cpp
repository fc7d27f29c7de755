// Where report lines go: the store in working memory with its reserve, and the printer with
// its silent retries, the Retry/Abort prompt and what an Abort leaves out.
#include "reports/report_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/ascii_keys.h"
#include "platform/machines/memory.h"
#include "reports/monthly_reports.h"
#include "report_screens/printer_error_prompt.h"
#include "reports/report_fixture.h"
#include "reports/report_selection.h"

namespace {

class ReportSinkTest : public report_test::ReportTest {
 protected:
  // Working memory one stored line takes.
  static std::size_t LineBlock() {
    const platform::MemoryMark mark = platform::Mark();
    const std::size_t before = platform::LargestFreeBlock();
    ReportStore probe;
    probe.StoreLine("x");
    const std::size_t block = before - platform::LargestFreeBlock();
    platform::Release(mark);
    return block;
  }
  int PromptTones() const {
    int tones = 0;
    for (const platform::Tone& tone : machine.Tones()) tones += tone.hertz == 700 ? 1 : 0;
    return tones;
  }
  void Key(char character) { machine.Key(platform::KeyOfCharacter(character)); }
};

TEST_F(ReportSinkTest, StoreRefusesWhileNoMoreThanItsReserveIsFree) {
  struct Case {
    std::size_t free;
    bool stored;
  };
  for (const Case c : {Case{5000, false}, Case{5001, true}}) {
    platform::SetMemoryBudget(c.free);
    store.Clear();
    store.OutputStopped = c.stored;  // a stored line clears it, a refusal sets it
    store.StoreLine("a line");
    EXPECT_EQ(store.FirstLine != nullptr, c.stored) << c.free;
    EXPECT_EQ(store.OutputStopped, !c.stored) << c.free;
  }
}

TEST_F(ReportSinkTest, StoreKeepsLinesInOrderBothWays) {
  for (const char* text : {"one", "two", "three"}) store.StoreLine(text);
  ASSERT_NE(store.FirstLine, nullptr);
  EXPECT_EQ(store.FirstLine->Text(), "one");
  EXPECT_EQ(store.FirstLine->next->Text(), "two");
  EXPECT_EQ(store.LastLine->Text(), "three");
  EXPECT_EQ(store.LastLine->previous->previous, store.FirstLine);
  EXPECT_EQ(store.FirstLine->previous, nullptr);
  EXPECT_EQ(store.LastLine->next, nullptr);
}

// A store that runs out within the first year block of "all three": what was stored stays,
// every later line of the request is missing, and the printer is never touched.
TEST_F(ReportSinkTest, RefusalMidBlockLeavesEveryLaterLineOut) {
  for (int i = 1; i <= 3; ++i) Pay(AddCreditor("C" + std::to_string(i), 10, 900, 90), 1, 12, 90);
  const std::vector<std::string> whole = Lines(kPaymentScheduleReport);
  platform::SetMemoryBudget(kStoreReserve + 1 + 12 * LineBlock());

  bool complete = true;
  const std::vector<std::string> stored = Lines(kAllReports, &complete);

  EXPECT_FALSE(complete);
  ASSERT_EQ(stored.size(), 13u) << "header, block header and the first two rows";
  EXPECT_EQ(stored, std::vector<std::string>(whole.begin(), whole.begin() + 13));
  EXPECT_EQ(platform::LargestFreeBlock(), kStoreReserve + 1 + 12 * LineBlock())
      << "the store's memory is given back";
}

// Printing one line: up to four attempts go unnoticed; then the user decides.
TEST_F(ReportSinkTest, FourAttemptsBeforeTheUserIsAsked) {
  machine.refused_writes = 3;
  PrintReportLine(store, "line", kWithLineEnd, PrinterErrorPrompt);
  EXPECT_EQ(Printed(), "line\r\n");
  EXPECT_EQ(machine.write_calls, 4);
  EXPECT_EQ(PromptTones(), 0);

  machine.refused_writes = 4;
  machine.write_calls = 0;
  Then([&] {
    EXPECT_EQ(machine.write_calls, 4);
    EXPECT_EQ(machine.TextAt(22, 13, 36), "Printer Error...  (R)etry or (A)bort");
    EXPECT_EQ(machine.AttributeAt(22, 13), 14 + 16 * 4);
    EXPECT_EQ(machine.AttributeAt(41, 13), 15 + 16 * 4) << "the R";
    EXPECT_EQ(machine.AttributeAt(52, 13), 15 + 16 * 4) << "the A";
  });
  Key('r');
  PrintReportLine(store, "next", kWithoutLineEnd, PrinterErrorPrompt);
  EXPECT_EQ(Printed(), "line\r\nnext");
  EXPECT_EQ(machine.write_calls, 5);
  EXPECT_FALSE(store.OutputStopped);
  EXPECT_TRUE(machine.ScriptDone());
}

TEST_F(ReportSinkTest, OnlyRAndAClosePromptAndEveryWaitHasItsTone) {
  struct Case {
    const char* keys;
    bool stopped;
    const char* printed;
  };
  const Case kCases[] = {
      {"x\rR", false, "line"}, {"r", false, "line"}, {"A", true, ""}, {" 1a", true, ""}};
  for (const Case& c : kCases) {
    store = ReportStore();
    machine.refused_writes = 4;
    const std::size_t printed_before = machine.PrinterBytes().size();
    const int tones_before = PromptTones();
    for (const char* key = c.keys; *key; ++key) Key(*key);
    PrintReportLine(store, "line", kWithoutLineEnd, PrinterErrorPrompt);
    EXPECT_EQ(store.OutputStopped, c.stopped) << c.keys;
    EXPECT_EQ(Printed().substr(printed_before), c.printed) << c.keys;
    EXPECT_EQ(PromptTones() - tones_before, static_cast<int>(std::string(c.keys).size()))
        << c.keys;
    EXPECT_EQ(machine.TextAt(22, 13, 7), "       ") << "the prompt is closed";
  }
}

// After an Abort the printer works again, yet nothing more of the report goes out: not its
// later lines, nor its closing form feed and reset codes.
TEST_F(ReportSinkTest, AbortDropsTheRestOfTheReport) {
  const int alpha = AddCreditor("Alpha", 12, 1000, 100);
  Pay(alpha, 1, 3, 100);
  machine.FailPrinterAfter(1 + 3 * 134, platform::kIoDeviceWriteFault);
  Then([&] { machine.FailPrinterAfter(SIZE_MAX, platform::kIoOk); });
  Key('a');
  Print(PaymentScheduleReport);
  EXPECT_TRUE(store.OutputStopped);
  const std::string printed = Printed();
  ASSERT_GE(printed.size(), 1 + 3 * 134u);
  EXPECT_EQ(printed.substr(0, 1), "\x0f");
  const int calls_at_abort = machine.write_calls;
  Print(PaymentScheduleReport);
  EXPECT_EQ(machine.write_calls, calls_at_abort) << "a run that finds output stopped sends nothing";
  EXPECT_EQ(printed.find('\f'), std::string::npos);
}

// Once output has stopped, a printer takes nothing more: no line, no form feed, no codes.
TEST_F(ReportSinkTest, StoppedOutputReachesNoPrinter) {
  store.OutputStopped = true;
  PrinterSink printer(ThePrinterSettings(), PrinterErrorPrompt, store);
  printer.ReportStarts();
  printer.SendLine("line");
  printer.PageEnds();
  printer.ReportEnds();
  EXPECT_EQ(machine.write_calls, 0);
}

// The printer asks whoever handed it the question, never a screen of its own: one question per
// failed round of four attempts, until the answer gives up.
TEST_F(ReportSinkTest, PrinterAsksTheQuestionItIsHanded) {
  std::vector<bool> answers = {true, false};
  int asked = 0;
  PrinterSink printer(ThePrinterSettings(), [&] { return answers[asked++]; }, store);
  machine.refused_writes = 100;
  printer.SendLine("line");
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(machine.write_calls, 4 + 1) << "four attempts, then one after the Retry";
  EXPECT_TRUE(store.OutputStopped);
  EXPECT_EQ(PromptTones(), 0);
  EXPECT_EQ(machine.TextAt(22, 13, 7), "       ");
}

}  // namespace
