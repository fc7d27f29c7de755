#include "reports/monthly_reports.h"

#include <string>
#include <vector>

#include "reports/report_fields.h"
#include "reports/report_page.h"

namespace {

constexpr int kMonthsPerYear = 12;

// What tells the two reports apart. Both end the minimum payment in column 48; the balance
// report gives it one character less, after one more blank.
struct MonthlyReport {
  ReportTitle title;
  std::vector<std::vector<Money>> PayoffRun::*figures;
  int blanks_after_balance;
  int minimum_width;
};

constexpr MonthlyReport kPaymentSchedule = {
    {"Monthly Payment Schedule", 54, 47}, &PayoffRun::payments, 3, 7};
constexpr MonthlyReport kBalanceReport = {
    {"Monthly Balance Report", 55, 48}, &PayoffRun::balances, 4, 6};

// A block's header and its rows must fit on the page together with one spare line.
constexpr int kBlockOverhead = 7;

const char kMonthNames[] =
    "Creditor           Rate       Balance    Payment    Jan    Feb    Mar    Apr    May    Jun"
    "    Jul    Aug    Sep    Oct    Nov    Dec";

// `continued`: the same year goes on on a new page.
void SendBlockHeader(ReportRun& run, bool continued) {
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(17) + "Annual" + Blanks(18) + "Minimum" + Blanks(3 + 81));
  if (!continued) ++run.ReportYear;
  SendLine(run, Blanks(15) + "Interest" + Blanks(6) + "Starting" + Blanks(4) + "Monthly" +
                    Blanks(3) + std::string(37, '=') + Blanks(2) +
                    std::to_string(run.ReportYear) + Blanks(2) + std::string(36, '='));
  SendLine(run, kMonthNames);
  SendLine(run, std::string(kReportWidth, '='));
  run.LinesLeft -= 6;
}

// The month's figure; months past the plan's last read 0, as months after a payoff do.
Money FigureOf(const std::vector<Money>& figures, int month) {
  return month < static_cast<int>(figures.size()) ? figures[month] : 0;
}

bool AnyInYear(const std::vector<Money>& figures, int year) {
  for (int month = (year - 1) * kMonthsPerYear + 1; month <= year * kMonthsPerYear; ++month) {
    if (FigureOf(figures, month) > 0) return true;
  }
  return false;
}

// The debt's row of year block `year`; empty when nothing was paid or owed in it.
std::string CreditorRow(const MonthlyReport& report, const Debt& debt,
                        const std::vector<Money>& figures, int year) {
  std::string cells;
  bool any = false;
  for (int month = (year - 1) * kMonthsPerYear + 1; month <= year * kMonthsPerYear; ++month) {
    cells += MonthCell(FigureOf(figures, month));
    any = any || FigureOf(figures, month) != 0;
  }
  if (!any) return "";
  return FitReportLine(ReportName(debt.name) + Blanks(5) + MoneyText(debt.apr, 5, 2) + "%" +
                       Blanks(5) + "$" + AmountOrDollars(debt.balance, 8) +
                       Blanks(report.blanks_after_balance) + "$" +
                       AmountOrDollars(debt.payment, report.minimum_width) + cells);
}

int RowsInBlock(const MonthlyReport& report, const PayoffRun& run, int year) {
  int rows = 0;
  for (const std::vector<Money>& figures : run.*report.figures) {
    if (AnyInYear(figures, year)) ++rows;
  }
  return rows;
}

void SendYearBlock(const MonthlyReport& report, const PayoffRun& results, ReportRun& run,
                   int year) {
  SendBlockHeader(run, false);
  for (int place = 0; place < results.Debts() && !run.sink.Stopped(); ++place) {
    const std::string line =
        CreditorRow(report, run.plan.debts[place], (results.*report.figures)[place], year);
    if (line.empty()) continue;
    // A year of more debts than a page holds goes on on the next page, under its header again.
    if (run.LinesLeft <= 1) {
      SendFormFeed(run);
      PageHeader(run, report.title);
      SendBlockHeader(run, true);
    }
    SendLine(run, line);
    --run.LinesLeft;
  }
}

void RunMonthlyReport(const MonthlyReport& report, const DebtPlan& plan, const PayoffRun& results,
                      const ReportDate& date, ReportSink& sink) {
  if (sink.Stopped()) return;
  ReportRun run = StartReportRun(plan, date, sink);
  PageHeader(run, report.title);
  const int years = (results.last_month + kMonthsPerYear - 1) / kMonthsPerYear;
  for (int year = 1; year <= years && !sink.Stopped(); ++year) {
    const int rows = RowsInBlock(report, results, year);
    if (rows == 0) break;
    // A block longer than a page starts on the page it finds; it goes on over the next.
    if (rows + kBlockOverhead > run.LinesLeft && run.LinesLeft < kLinesPerPage) {
      SendFormFeed(run);
      PageHeader(run, report.title);
    }
    SendYearBlock(report, results, run, year);
  }
  EndReportRun(run);
}

}  // namespace

void PaymentScheduleReport(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                           ReportSink& sink) {
  RunMonthlyReport(kPaymentSchedule, plan, run, date, sink);
}

void BalanceReport(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                   ReportSink& sink) {
  RunMonthlyReport(kBalanceReport, plan, run, date, sink);
}
