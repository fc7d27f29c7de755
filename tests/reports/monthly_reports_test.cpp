// The two monthly reports, byte for byte: lines written out as the column tables give them.
#include "reports/monthly_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_fixture.h"
#include "reports/report_selection.h"

namespace {

using report_test::kBlankLine;
using report_test::kRuleLine;

const std::string kStrategyLine =
    "Payoff Strategy:  Highest Annual Percentage Rate                                          "
    "                Date Prepared:   3/ 7/2027";
const std::string kPaymentTitleLine =
    "                                                      Monthly Payment Schedule            "
    "                                   Page  1";
const std::string kPledgeLine =
    "                                                         Pledge Money $   0               "
    "                                          ";
const std::string kAnnualLine =
    "                 Annual                  Minimum                                          "
    "                                          ";
const std::string kYear2027Line =
    "               Interest      Starting    Monthly   =====================================  "
    "2027  ====================================";
const std::string kMonthNamesLine =
    "Creditor           Rate       Balance    Payment    Jan    Feb    Mar    Apr    May    Jun"
    "    Jul    Aug    Sep    Oct    Nov    Dec";

class MonthlyReportTest : public report_test::ReportTest {};

// A plan that starts in March, its one debt paid off in August with a last payment of 49.75.
TEST_F(MonthlyReportTest, PrintedScheduleIsSetupCodesLinesFormFeedAndResetCodes) {
  plan.StartMonth = 3;
  const int alpha = AddCreditor("Alpha", 12, 1000, 100);
  Pay(alpha, 3, 7, 100);
  Pay(alpha, 8, 8, 49.75);

  Print(PaymentScheduleReport);

  const std::vector<std::string> lines = {
      kBlankLine, kBlankLine, kStrategyLine, kPaymentTitleLine, kPledgeLine,
      kBlankLine, kBlankLine, kAnnualLine, kYear2027Line, kMonthNamesLine, kRuleLine,
      "Alpha            12.00%     $ 1000.00   $ 100.00    ***    ***    100    100    100    1"
      "00    100     50    ***    ***    ***    ***",
  };
  std::string expected = "\x0f";
  for (const std::string& line : lines) expected += line + "\r\n";
  expected += "\f\x1b@";
  EXPECT_EQ(Printed(), expected);
}

TEST_F(MonthlyReportTest, StoreGetsTheSameLinesWithoutPrinterCodes) {
  const int alpha = AddCreditor("Alpha", 12, 1000, 100);
  Pay(alpha, 1, 3, 100);
  const std::vector<std::string> stored = Lines(kPaymentScheduleReport);
  ASSERT_EQ(stored.size(), 12u);
  EXPECT_EQ(stored[2], kStrategyLine);
  EXPECT_EQ(stored[11].substr(0, 69),
            "Alpha            12.00%     $ 1000.00   $ 100.00    100    100    100");
  EXPECT_TRUE(machine.PrinterBytes().empty());
}

// Rows whose figures do not fit their fields keep every figure whole and the line 132 long.
struct RowCase {
  const char* what;
  bool balance_report;
  Money apr, balance, minimum;
  Money months[12];
  const char* row;
};

// Values as a plan file's 6-byte reals give them back.
constexpr Money kLoaded999_99 = 999.9900000002235;
constexpr Money kLoaded9999_99 = 9999.989999994636;
constexpr Money kLoaded0_01 = 0.010000000000005116;

const RowCase kRowCases[] = {
    {"payment of 10,500.00 in whole dollars", false, 6.5, 99999.99, 10500,
     {10500, 10500, 10500, 10500, 10500, 10500, 10500, 10500, 10500, 10500, 10500, 10500},
     "Name              6.50%     $99999.99   $  10500  10500  10500  10500  10500  10500  1050"
     "0  10500  10500  10500  10500  10500  10500"},
    {"balance report minimum of 1,500.00 keeps December's five digits", true, 7.25, 25000, 1500,
     {23600, 22200, 20800, 19400, 18000, 16600, 15200, 13800, 12600, 12500, 12400, 12345.4},
     "Name              7.25%     $25000.00    $  1500  23600  22200  20800  19400  18000  1660"
     "0  15200  13800  12600  12500  12400  12345"},
    {"a balance past 9,999,999 is seven asterisks", true, 99.99, 99999.99, 0.01,
     {9999999.4, 9999999.4, 9999999.4, 9999999.4, 9999999.4, 9999999.4, 10000000, 10000000,
      10000000, 10000000, 10000000, 10000000},
     "Name             99.99%     $99999.99    $  0.0199999999999999999999999999999999999999999"
     "9******************************************"},
    {"loaded 9,999.99 minimum in the balance report", true, 18, kLoaded9999_99, kLoaded9999_99,
     {kLoaded999_99, kLoaded999_99, kLoaded999_99, kLoaded999_99, kLoaded999_99, kLoaded999_99,
      kLoaded999_99, kLoaded999_99, kLoaded999_99, kLoaded999_99, kLoaded999_99, kLoaded999_99},
     "Name             18.00%     $ 9999.99    $ 10000   1000   1000   1000   1000   1000   100"
     "0   1000   1000   1000   1000   1000   1000"},
    {"loaded 999.99 minimum and cent payments in the schedule", false, 18, kLoaded9999_99,
     kLoaded999_99,
     {kLoaded0_01, kLoaded0_01, kLoaded0_01, kLoaded0_01, kLoaded0_01, kLoaded0_01, kLoaded0_01,
      kLoaded0_01, kLoaded0_01, kLoaded0_01, kLoaded0_01, kLoaded0_01},
     "Name             18.00%     $ 9999.99   $ 999.99      0      0      0      0      0      "
     "0      0      0      0      0      0      0"},
};

TEST_F(MonthlyReportTest, WideFiguresKeepEveryDigitAndTheRowWidth) {
  for (const RowCase& c : kRowCases) {
    store = ReportStore();
    plan = Plan();
    results = Results();
    const int row = AddCreditor("Name", c.apr, c.balance, c.minimum);
    for (int month = 1; month <= 12; ++month) {
      if (c.balance_report) {
        Owe(row, month, month, c.months[month - 1]);
      } else {
        Pay(row, month, month, c.months[month - 1]);
      }
    }
    const std::vector<std::string> stored =
        Lines(c.balance_report ? kBalanceReport : kPaymentScheduleReport);
    ASSERT_EQ(stored.size(), 12u) << c.what;
    EXPECT_EQ(stored[11], c.row) << c.what;
    EXPECT_EQ(stored[11].size(), 132u) << c.what;
  }
}

// Blocks run while some creditor has a figure in them; the first empty block ends the report.
TEST_F(MonthlyReportTest, YearBlocksFollowTheYearFlags) {
  const int early = AddCreditor("Early", 10, 500, 50);
  const int late = AddCreditor("Late", 10, 5000, 100);
  Pay(early, 1, 13, 50);   // paid off in January of the second year
  Owe(early, 1, 12, 100);  // nothing owed after December
  Pay(late, 1, 12, 100);
  Owe(late, 1, 12, 900);
  Pay(late, 37, 37, 100);  // in the fourth year, after an empty third: never reached

  const std::vector<std::string> payments = Lines(kPaymentScheduleReport);
  const std::vector<std::string> balances = Lines(kBalanceReport);

  // Schedule: header, block 2027 with two rows, block 2028 with Early's January only.
  ASSERT_EQ(payments.size(), 5u + 6 + 2 + 6 + 1) << payments.size();
  EXPECT_EQ(payments[8].substr(90, 4), "2027");
  EXPECT_EQ(payments[11].substr(0, 5), "Early");
  EXPECT_EQ(payments[12].substr(0, 4), "Late");
  EXPECT_EQ(payments[16].substr(90, 4), "2028");
  EXPECT_EQ(payments[19].substr(0, 62),
            "Early            10.00%     $  500.00   $  50.00     50    ***");
  // Balances: only the first year has a balance above 0.
  ASSERT_EQ(balances.size(), 5u + 6 + 2);
  EXPECT_EQ(balances[3].substr(55, 22), "Monthly Balance Report");
  EXPECT_EQ(balances[3].substr(125), "Page  1");
  EXPECT_EQ(balances[11].substr(0, 55),
            "Early            10.00%     $  500.00    $ 50.00    100");
}

// Thirty creditors paying in all six years: every block needs 37 lines of a 50-line page, so
// each year starts a page of its own, with a form feed before it on paper.
TEST_F(MonthlyReportTest, ThirtyCreditorsInEveryYearGiveSixPages) {
  for (int i = 1; i <= 30; ++i) Pay(AddCreditor("C" + std::to_string(i), 10, 9000, 100), 1, 72, 100);

  const std::vector<std::string> stored = Lines(kPaymentScheduleReport);
  ASSERT_EQ(stored.size(), 6u * (5 + 6 + 30));
  for (int page = 1; page <= 6; ++page) {
    const std::size_t top = (page - 1) * 41;
    EXPECT_EQ(stored[top + 3].substr(125), "Page  " + std::to_string(page)) << page;
    EXPECT_EQ(stored[top + 8].substr(90, 4), std::to_string(2026 + page)) << page;
    EXPECT_EQ(stored[top + 40].substr(0, 3), "C30") << page;
  }

  Print(PaymentScheduleReport);
  const std::string printed = Printed();
  const std::string page_break = "\r\n\f" + kBlankLine + "\r\n";
  std::size_t breaks = 0;
  for (std::size_t at = printed.find(page_break); at != std::string::npos;
       at = printed.find(page_break, at + 1)) {
    ++breaks;
  }
  EXPECT_EQ(breaks, 5u);
  EXPECT_EQ(printed.size(), 1 + 246 * 134 + 5 + 1 + 2) << "setup, lines, form feeds, reset";
  EXPECT_EQ(printed.substr(printed.size() - 5), "\r\n\f\x1b@");
}

// The page budget: after a first block of 30 rows 14 lines are left, so a second block fits
// with 7 rows (7 + 7 = 14) and starts a new page with 8.
TEST_F(MonthlyReportTest, ABlockGoesOnTheSamePageExactlyWhileItsRowsPlusSevenFit) {
  struct Case {
    int second_year_rows;
    std::size_t lines;
  };
  for (const Case c : {Case{7, 5 + 6 + 30 + 6 + 7}, Case{8, 5 + 6 + 30 + 5 + 6 + 8}}) {
    plan = Plan();
    results = Results();
    for (int i = 1; i <= 30; ++i) {
      const int row = AddCreditor("C" + std::to_string(i), 10, 9000, 100);
      Pay(row, 1, i <= c.second_year_rows ? 24 : 12, 100);
    }
    const std::vector<std::string> stored = Lines(kPaymentScheduleReport);
    ASSERT_EQ(stored.size(), c.lines) << c.second_year_rows;
    if (c.second_year_rows == 8) {
      EXPECT_EQ(stored[44].substr(125), "Page  2");
    }
  }
}

}  // namespace
