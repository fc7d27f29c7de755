// The priority report and the page header every report starts with, byte for byte.
#include "reports/priority_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/money.h"
#include "reports/monthly_reports.h"
#include "reports/report_fixture.h"
#include "reports/report_selection.h"

namespace {

using report_test::kBlankLine;

// Each test gets the fixture's fresh plan and results, and a clock fixed at the fixture's date,
// which is why the printed header reads "Date Prepared:   3/ 7/2027".
class PriorityReportTest : public report_test::ReportTest {
 protected:
  // The worked example after its results run: Beta (the higher rate) first.
  void WorkedExample() {
    // The figures are set by hand because the reports only read the plan and results; nothing here
    // runs the payoff engine.
    plan.PayoffStrategy = kQuickElimination;
    plan.PledgeMoney = 100;
    // AddCreditor pads each name to kNameLength and numbers rows from 1, so Beta is row 1 and
    // Alpha is row 2.
    AddCreditor("Beta", 24, 500, 50);
    AddCreditor("Alpha", 12, 1000, 100);
    ProfileTotals& totals = results.Totals;
    // Totals are given in the order the profiles print them: outstanding debts, then the normal
    // interest, money paid and months, then the accelerated interest, money paid and months, then
    // the savings; 1500 is the two balances, 500 + 1000.
    totals = {1500, 209.8, 1709.8, 20, 66.91, 1566.91, 7, 142.9};
  }
};

// Print sends the report through a PrinterSink, so the bytes compared include the printer codes as
// well as the text.
TEST_F(PriorityReportTest, PrintedReportIsOnePageOfTableAndProfiles) {
  WorkedExample();
  Print(PriorityReport);

  // Each pair of literals joins into one line of 132 characters. The 22 lines are the whole page,
  // which is why the other tests expect 22 stored lines and index them as: 2 strategy, 4 pledge,
  // 10 and 11 priorities, 14 profile titles, 16 to 19 figures, 21 savings.
  const std::vector<std::string> lines = {
      kBlankLine,
      kBlankLine,
      "Payoff Strategy:  Quick Elimination                                                     "
      "                  Date Prepared:   3/ 7/2027",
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
      "                Number of months required....        20                   Number of mont"
      "hs required....         7                   ",
      kBlankLine,
      "                                                                          Total savings r"
      "ealized.......       142.90                ",
  };
  // The page opens with one code byte, ends every line with CR LF, and closes with a form feed and
  // reset codes; the lines between carry no other codes.
  std::string expected = "\x0f";
  for (const std::string& line : lines) expected += line + "\r\n";
  expected += "\f\x1b@";
  EXPECT_EQ(Printed(), expected);
}

// The figures the results screen calls undetermined print as " Undetermined" in the same
// fields; the debts and the other column's figures still print.
TEST_F(PriorityReportTest, UndeterminedFiguresAsTheResultsScreenShowsThem) {
  // A null field in a case means "whatever the worked example prints there", or " Undetermined"
  // when the normal months exceed 999.
  struct Case {
    const char* what;
    Money normal_months;
    bool debts_after_month_72;
    const char* interest;
    const char* paid;
    const char* months;
    const char* savings;
  };
  // These are the worked example's 13-character fields. Normal figures start at column 45 and
  // accelerated figures at column 103; the months are followed by three blanks instead of
  // decimals.
  const char* const kFigures[] = {"       209.80", "     1,709.80", "        20   "};
  const char* const kAccelerated[] = {"        66.91", "     1,566.91", "         7   ",
                                      "       142.90"};
  const char* const kUndetermined = " Undetermined";
  // Of the three cases, 999 months still prints as a number. 1000 makes every normal figure and
  // the savings undetermined. Debts left at month 72 make the accelerated figures and the savings
  // undetermined while the normal column prints.
  const Case cases[] = {
      {"999 normal months are a number", 999, false, nullptr, nullptr, "       999   ", nullptr},
      // The savings are the difference of the two profiles' money paid.
      {"1000 normal months", 1000, false, kUndetermined, kUndetermined, kUndetermined,
       kUndetermined},
      {"debts after month 72", 20, true, nullptr, nullptr, nullptr, kUndetermined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The plan and results are reset before each case; otherwise AddCreditor would keep adding
    // rows and the earlier case's Owe rows would remain.
    plan = Plan();
    results = Results();
    WorkedExample();
    // Only the normal months change; every other total keeps the worked example's value.
    results.Totals.NormalMonths = c.normal_months;
    // The accelerated profile of an unfinished plan: less paid than is still owed.
    if (c.debts_after_month_72) Owe(2, 72, 72, 100);
    const std::vector<std::string> stored = Lines(kPriorityReport);
    ASSERT_EQ(stored.size(), 22u);
    // The cut-off is above 999, so the 999 case falls through to kFigures while its months field
    // comes from the case.
    const bool normal_undetermined = c.normal_months > 999;
    for (int line = 0; line < 3; ++line) {
      const std::string& text = stored[17 + line];
      const char* normal[] = {c.interest, c.paid, c.months};
      // For the 999 case, interest is null and normal_undetermined is false, so the expected text
      // is "       209.80"; its months entry is given, "       999   ".
      EXPECT_EQ(text.substr(45, 13),
                normal[line] ? normal[line] : (normal_undetermined ? kUndetermined
                                                                   : kFigures[line]))
          << line;
      EXPECT_EQ(text.substr(103, 13),
                c.debts_after_month_72 ? kUndetermined : kAccelerated[line])
          << line;
    }
    // The accelerated outstanding debts print in every case, even when the rest of that column is
    // undetermined.
    EXPECT_EQ(stored[16].substr(103, 13), "     1,500.00");
    EXPECT_EQ(stored[21].substr(103, 13), c.savings ? c.savings : kAccelerated[3]);
    // " Undetermined" fills exactly the 13 columns a figure takes, so the line stays 132 wide.
    EXPECT_EQ(stored[21].size(), 132u);
  }
}

// Figures paid on fixed payments say so in the normal profile's title; the accelerated title
// keeps its columns.
TEST_F(PriorityReportTest, TheNormalTitleNamesFixedPayments) {
  WorkedExample();
  for (const bool fixed : {false, true}) {
    results.Totals.NormalOnFixedPayments = fixed;
    const std::vector<std::string> stored = Lines(kPriorityReport);
    ASSERT_EQ(stored.size(), 22u);
    const std::string title =
        fixed ? "Normal Financial Profile (fixed payments)" : "Normal Financial Profile";
    // The normal title occupies columns 16 to 73 and is padded with blanks, so "(fixed payments)"
    // never moves the accelerated title. The accelerated title starts at 74, and its 29 characters
    // plus 29 blanks end the line at 132.
    EXPECT_EQ(stored[14].substr(16, 58), title + std::string(58 - title.size(), ' '));
    EXPECT_EQ(stored[14].substr(74), "Accelerated Financial Profile" + std::string(29, ' '));
  }
}

TEST_F(PriorityReportTest, ThirtyCreditorsMakeFiftyLinesOnOnePage) {
  // Every creditor has the same rate and balance, so the priority numbers alone show the rows keep
  // their order.
  for (int i = 1; i <= 30; ++i) AddCreditor("C" + std::to_string(i), 10, 900, 90);
  const std::vector<std::string> stored = Lines(kPriorityReport);
  // The 50 lines are 10 heading lines, 30 priority rows and the 10 lines of the profiles, all on
  // one page.
  ASSERT_EQ(stored.size(), 50u);
  EXPECT_EQ(stored[10].substr(26, 11), "Priority  1");
  EXPECT_EQ(stored[39].substr(26, 11), "Priority 30");
}

// Loaded from a plan file, amounts carry the 6-byte form's rounding; the comma goes by the
// amount as shown.
TEST_F(PriorityReportTest, ThousandsCommaDependsOnTheShownAmount) {
  // FromBytes reads each entry as a stored plan amount. The expected text is whatever that amount
  // shows once rounded to two places.
  const uint8_t kStored[][6] = {
      {0x8a, 0xf6, 0x28, 0x5c, 0xff, 0x79},  // 999.99
      {0x8a, 0x00, 0x00, 0x00, 0x00, 0x7a},  // 1000.00
      {0x8e, 0x8f, 0xc2, 0xf5, 0x3f, 0x1c},  // 9999.99
      {0x91, 0x52, 0xb8, 0xfe, 0x4f, 0x43},  // 99999.99
      {0x7a, 0x71, 0x3d, 0x0a, 0xd7, 0x23},  // 0.01
  };
  const char* kShown[] = {"   999.99", " 1,000.00", " 9,999.99", "99,999.99", "     0.01"};
  for (const auto& bytes : kStored) AddCreditor("Loaded", 18, FromBytes(bytes), 0.01);
  const std::vector<std::string> stored = Lines(kPriorityReport);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stored[10 + i].substr(79, 9), kShown[i]) << i;
}

// A minimum payment normally ends at column 104. The 9-character "10,000.00" ends one column later
// and takes one of the trailing blanks, so the line stays 132 wide and nothing to its left moves.
TEST_F(PriorityReportTest, WideMinimumPaymentsPushOnlyTrailingBlanks) {
  AddCreditor("Loaded", 18, 99999.99, 10000);
  AddCreditor("Car Loan", 7.25, 25000, 1500);
  const std::vector<std::string> stored = Lines(kPriorityReport);
  EXPECT_EQ(stored[10],
            "                          Priority  1      Loaded               18.00%         99,999.9"
            "9        10,000.00                           ");
  EXPECT_EQ(stored[11],
            "                          Priority  2      Car Loan              7.25%         25,000.0"
            "0        1,500.00                            ");
}

struct HeaderCase {
  const char* what;
  platform::DateTime today;
  uint8_t start_month;
  uint8_t strategy;
  Money pledge;
  const char* strategy_line;
  const char* pledge_line;
  const char* first_year;
};

// The pledge is rounded to a whole number: 49.5 shows 50 and 9999.989999994636 shows 10000, while
// 99999.99 becomes six digits, 100000, which takes one blank after the "$". Month and day are
// right-aligned in two places, as in " 1/ 5/2027". Of these cases, only the January plan printed
// in December gets a first year after the year it was printed.
const HeaderCase kHeaderCases[] = {
    {"January plan printed in December", {2026, 12, 15, 9, 0, 0}, 1, kHighestFinanceCharge, 0,
     "Payoff Strategy:  Highest Monthly Finance Charge                                          "
     "                Date Prepared:  12/15/2026",
     "                                                         Pledge Money $   0               "
     "                                          ",
     "2027"},
    {"February plan printed in December", {2026, 12, 15, 9, 0, 0}, 2, kHighestRate, 49.5,
     "Payoff Strategy:  Highest Annual Percentage Rate                                          "
     "                Date Prepared:  12/15/2026",
     "                                                         Pledge Money $  50               "
     "                                          ",
     "2026"},
    {"January plan printed in January", {2027, 1, 5, 9, 0, 0}, 1, kQuickElimination,
     9999.989999994636,
     "Payoff Strategy:  Quick Elimination                                                       "
     "                Date Prepared:   1/ 5/2027",
     "                                                         Pledge Money $10000              "
     "                                          ",
     "2027"},
    {"January plan printed in November", {2026, 11, 30, 9, 0, 0}, 1, kHighestRate, 99999.99,
     "Payoff Strategy:  Highest Annual Percentage Rate                                          "
     "                Date Prepared:  11/30/2026",
     "                                                         Pledge Money $100000             "
     "                                          ",
     "2026"},
};

// The balance, payment schedule and priority reports must all open with the same strategy and
// pledge lines.
TEST_F(PriorityReportTest, PageHeaderAndFirstYearFollowDateStrategyAndPledge) {
  for (const HeaderCase& c : kHeaderCases) {
    plan = Plan();
    results = Results();
    machine.SetNow(c.today);
    plan.StartMonth = c.start_month;
    plan.PayoffStrategy = c.strategy;
    plan.PledgeMoney = c.pledge;
    Pay(AddCreditor("Alpha", 12, 1000, 100), 1, 1, 100);
    for (uint8_t report : {kBalanceReport + 0, kPaymentScheduleReport + 0, kPriorityReport + 0}) {
      const std::vector<std::string> stored = Lines(report);
      ASSERT_GE(stored.size(), 5u);
      EXPECT_EQ(stored[2], c.strategy_line) << c.what;
      EXPECT_EQ(stored[4], c.pledge_line) << c.what;
    }
    EXPECT_EQ(Lines(kPaymentScheduleReport)[8].substr(90, 4), c.first_year) << c.what;
  }
}

}  // namespace
