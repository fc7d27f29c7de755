#include "reports/monthly_reports.h"

#include <string>

#include "engine/creditor_figures.h"
#include "reports/report_fields.h"
#include "reports/report_page.h"

namespace {

using MonthFigures = Money[kMaxCreditors + 1][kLastMonth + 1];
using YearFlags = bool[kMaxCreditors + 1][kPlanYears + 1];

// What tells the two reports apart. Both end the minimum payment in column 48; the balance
// report gives it one character less, after one more blank.
struct MonthlyReport {
  ReportTitle title;
  MonthFigures Results::*figures;
  YearFlags Results::*year_flags;
  int blanks_after_balance;
  int minimum_width;
};

constexpr MonthlyReport kPaymentSchedule = {{"Monthly Payment Schedule", 54, 47},
                                            &Results::PaymentSchedule,
                                            &Results::PaymentYearFlags,
                                            3,
                                            7};
constexpr MonthlyReport kBalanceReport = {{"Monthly Balance Report", 55, 48},
                                          &Results::BalanceSchedule,
                                          &Results::BalanceYearFlags,
                                          4,
                                          6};

// A block's header and its rows must fit on the page together with one spare line.
constexpr int kBlockOverhead = 7;

const char kMonthNames[] =
    "Creditor           Rate       Balance    Payment    Jan    Feb    Mar    Apr    May    Jun"
    "    Jul    Aug    Sep    Oct    Nov    Dec";

void SendBlockHeader(ReportRun& run) {
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(17) + "Annual" + Blanks(18) + "Minimum" + Blanks(3 + 81));
  ++run.ReportYear;
  SendLine(run, Blanks(15) + "Interest" + Blanks(6) + "Starting" + Blanks(4) + "Monthly" +
                    Blanks(3) + std::string(37, '=') + Blanks(2) +
                    std::to_string(run.ReportYear) + Blanks(2) + std::string(36, '='));
  SendLine(run, kMonthNames);
  SendLine(run, std::string(kReportWidth, '='));
  run.LinesLeft -= 6;
}

// The creditor's row of year block `year`; empty when nothing was paid or owed in it.
std::string CreditorRow(const MonthlyReport& report, const Plan& plan, const Results& results,
                        int row, int year) {
  const Creditor& creditor = plan.Creditors[row];
  const Money* figures = (results.*report.figures)[row];
  std::string cells;
  bool any = false;
  for (int month = (year - 1) * 12 + 1; month <= year * 12; ++month) {
    cells += MonthCell(figures[month]);
    any = any || figures[month] != 0;
  }
  if (!any) return "";
  return FitReportLine(LeftAligned(creditor.CreditorName.View(), kNameLength) + Blanks(5) +
                       MoneyText(creditor.APR, 5, 2) + "%" + Blanks(5) + "$" +
                       MoneyText(creditor.Balance, 8, 2) + Blanks(report.blanks_after_balance) +
                       "$" + AmountOrDollars(creditor.MinimumPayment, report.minimum_width) +
                       cells);
}

int RowsInBlock(const MonthlyReport& report, const Plan& plan, const Results& results,
                int year) {
  int rows = 0;
  for (int row = 1; row <= RowsInUse(plan); ++row) {
    if ((results.*report.year_flags)[row][year]) ++rows;
  }
  return rows;
}

void SendYearBlock(const MonthlyReport& report, const Results& results, ReportRun& run,
                   int year) {
  SendBlockHeader(run);
  for (int row = 1; row <= RowsInUse(run.plan) && !run.sink.Stopped(); ++row) {
    const std::string line = CreditorRow(report, run.plan, results, row, year);
    if (line.empty()) continue;
    SendLine(run, line);
    --run.LinesLeft;
  }
}

void RunMonthlyReport(const MonthlyReport& report, const Plan& plan, const Results& results,
                      const ReportDate& date, ReportSink& sink) {
  if (sink.Stopped()) return;
  ReportRun run = StartReportRun(plan, date, sink);
  PageHeader(run, report.title);
  for (int year = 1; year <= kPlanYears && !sink.Stopped(); ++year) {
    const int rows = RowsInBlock(report, plan, results, year);
    if (rows == 0) break;
    if (rows + kBlockOverhead > run.LinesLeft) {
      SendFormFeed(run);
      PageHeader(run, report.title);
    }
    SendYearBlock(report, results, run, year);
  }
  EndReportRun(run);
}

}  // namespace

void PaymentScheduleReport(const Plan& plan, const Results& results, const ReportDate& date,
                           ReportSink& sink) {
  RunMonthlyReport(kPaymentSchedule, plan, results, date, sink);
}

void BalanceReport(const Plan& plan, const Results& results, const ReportDate& date,
                   ReportSink& sink) {
  RunMonthlyReport(kBalanceReport, plan, results, date, sink);
}
