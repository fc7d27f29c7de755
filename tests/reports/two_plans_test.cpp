// The reports are functions of the plan and results they are handed: two plans held side by
// side print one after the other, each exactly as it prints alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/report_fixture.h"

namespace {

class TwoPlansTest : public report_test::ReportTest {
 protected:
  // The fixture's plan and results become the first plan; the second is another, held apart.
  TwoPlansTest() {
    plan.StartMonth = 3;
    plan.PledgeMoney = 100;
    const int alpha = AddCreditor("Alpha", 12, 1000, 100);
    Pay(alpha, 3, 12, 100);
    Owe(alpha, 3, 12, 500);
    results.Totals = {1000, 60, 1060, 11, 40, 1040, 10, 20};

    Creditor& beta = second_plan.Creditors[++second_plan.CreditorCount];
    beta.CreditorName = "Beta        ";
    beta.APR = 24;
    beta.Balance = 20000;
    beta.MinimumPayment = 400;
    second_plan.PayoffStrategy = kQuickElimination;
    second_plan.PledgeMoney = 250;
    for (int month = 1; month <= 30; ++month) {
      second_results->PaymentSchedule[1][month] = 650;
      second_results->BalanceSchedule[1][month] = 20000 - 650 * month;
    }
    for (int year = 1; year <= 3; ++year) {
      second_results->PaymentYearFlags[1][year] = true;
      second_results->BalanceYearFlags[1][year] = true;
    }
    second_results->Totals = {20000, 9000, 29000, 60, 5000, 25000, 31, 4000};
  }

  std::vector<std::string> SecondLines() const {
    const ReportDate date = ReportDateOf(platform::TheClock().Now(), second_plan.StartMonth);
    return ReportLinesFor(DebtPlanOf(second_plan, date.first_year),
                          PayoffRunOf(second_plan, *second_results), date, kAllReports);
  }
  // What the printer gets from all three reports of the plans in `order` (1 the first plan, 2
  // the second), one print request.
  std::string PrintPlans(const std::vector<int>& order) {
    const std::size_t from = machine.PrinterBytes().size();
    PrinterSink printer(ThePrinterSettings(), PrinterErrorPrompt, store);
    for (int which : order) {
      const Plan& printed = which == 1 ? plan : second_plan;
      const Results& figures = which == 1 ? results : *second_results;
      const ReportDate date = ReportDateOf(platform::TheClock().Now(), printed.StartMonth);
      for (const ReportGenerator* report : ReportsOf(kAllReports)) {
        report->generate(DebtPlanOf(printed, date.first_year), PayoffRunOf(printed, figures), date,
                         printer);
      }
    }
    return Printed().substr(from);
  }

  Plan second_plan;
  std::unique_ptr<Results> second_results = std::make_unique<Results>();
};

TEST_F(TwoPlansTest, EachPlansReportsAreItsOwnWhateverWasPrintedBefore) {
  const std::vector<std::string> first = Lines(kAllReports);
  const std::vector<std::string> second = SecondLines();
  EXPECT_EQ(Lines(kAllReports), first);
  EXPECT_EQ(SecondLines(), second);

  ASSERT_GT(first.size(), 30u);
  ASSERT_GT(second.size(), 30u);
  EXPECT_EQ(first[2].substr(0, 35), "Payoff Strategy:  Highest Annual Pe");
  EXPECT_EQ(second[2].substr(0, 35), "Payoff Strategy:  Quick Elimination");
  EXPECT_EQ(first[4].substr(57, 18), "Pledge Money $ 100");
  EXPECT_EQ(second[4].substr(57, 18), "Pledge Money $ 250");
  EXPECT_EQ(first[11].substr(0, 5), "Alpha");
  EXPECT_EQ(second[11].substr(0, 5), "Beta ");
  EXPECT_EQ(second[11].substr(48, 14), "    650    650") << "its own results";
  for (const std::string& line : first) EXPECT_EQ(line.find("Beta"), std::string::npos);
  for (const std::string& line : second) EXPECT_EQ(line.find("Alpha"), std::string::npos);

  // On paper too, in either order.
  const std::string first_alone = PrintPlans({1});
  const std::string second_alone = PrintPlans({2});
  EXPECT_EQ(PrintPlans({1, 2}), first_alone + second_alone);
  EXPECT_EQ(PrintPlans({2, 1}), second_alone + first_alone);
  EXPECT_NE(first_alone, second_alone);
}

}  // namespace
