// The printer's bytes made in memory are the bytes the printer itself gets, whatever the codes,
// and a report store that ran out of memory does not stop them.
#include "reports/printer_stream.h"

#include <gtest/gtest.h>

#include "platform/machines/memory.h"
#include "reports/monthly_reports.h"
#include "reports/priority_report.h"
#include "reports/report_fixture.h"

namespace report_test {
namespace {

class PrinterStreamTest : public ReportTest {
 protected:
  PrinterStreamTest() {
    const int visa = AddCreditor("Visa", 18, 2400, 120);
    Pay(visa, 1, 20, 120);
    Owe(visa, 1, 20, 1000);
    const int store = AddCreditor("M\x81ller", 21, 900, 45);
    Pay(store, 1, 14, 45);
    Owe(store, 1, 14, 500);
  }
};

TEST_F(PrinterStreamTest, IsWhatThePrinterGetsForTheSameReports) {
  PrinterSettings dot_matrix = DefaultPrinterSettings();
  dot_matrix.PrinterSetupCodes = "\x1B@\x0F";
  dot_matrix.PrinterResetCodes = "\x1B@\x0C";
  PrinterSettings plain = DefaultPrinterSettings();
  plain.PrinterSetupCodes = "";
  plain.PrinterResetCodes = "";
  for (const PrinterSettings& settings : {DefaultPrinterSettings(), dot_matrix, plain}) {
    const std::size_t before = machine.PrinterBytes().size();
    for (const auto report : {PaymentScheduleReport, BalanceReport, PriorityReport}) {
      PrinterSink printer(settings, PrinterErrorPrompt, store);
      report(General(), Run(), Today(), printer);
    }
    EXPECT_EQ(PrinterStreamOf(General(), Run(), Today(), kAllReports, settings),
              Printed().substr(before))
        << settings.PrinterSetupCodes.Length();
  }
}

// The store of the same request ran out of working memory; the printer's bytes are made afresh
// and are whole all the same.
TEST_F(PrinterStreamTest, AStoreThatRanOutOfMemoryDoesNotStopIt) {
  const std::string whole =
      PrinterStreamOf(General(), Run(), Today(), kAllReports, DefaultPrinterSettings());
  platform::SetMemoryBudget(kStoreReserve + 2000);
  FormatIntoStore(store, General(), Run(), Today(), kAllReports);
  ASSERT_TRUE(store.OutputStopped);
  EXPECT_EQ(PrinterStreamOf(General(), Run(), Today(), kAllReports, DefaultPrinterSettings()),
            whole);
  EXPECT_GT(whole.size(), 60u * 134);
}

}  // namespace
}  // namespace report_test
