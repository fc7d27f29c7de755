/*
 * Keeps the bookkeeping every report run shares. Starting a run tells the sink a report begins and
 * seeds the run's state. Each page header advances the page number and resets the line budget.
 * Ending sends a last form feed, then tells the sink the report is over. Lines go out only while
 * the sink has not stopped.
 */
#include "reports/report_page.h"

#include <cstdio>

#include "reports/report_fields.h"

namespace {

// Padded to 48 characters, so that "Date Prepared:" starts in the same column for every
// strategy.
std::string StrategyText(PayoffOrder strategy) {
  switch (strategy) {
    case PayoffOrder::kHighestRate:
      // These two texts are already exactly 48 characters, so they need no padding.
      return "Payoff Strategy:  Highest Annual Percentage Rate";
    case PayoffOrder::kHighestFinanceCharge:
      return "Payoff Strategy:  Highest Monthly Finance Charge";
    case PayoffOrder::kLowestBalance:
      return LeftAligned("Payoff Strategy:  Lowest Balance First", 48);
    case PayoffOrder::kCustom:
      return LeftAligned("Payoff Strategy:  Custom Order", 48);
    default:
      return LeftAligned("Payoff Strategy:  Quick Elimination", 48);
  }
}

std::string TwoDigits(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", number);
  return text;
}

}  // namespace

ReportRun StartReportRun(const DebtPlan& plan, const ReportDate& date, ReportSink& sink) {
  sink.ReportStarts();
  // ReportYear is the plan's first_year less one; the date's own first_year is not used here.
  return ReportRun{plan, sink, date.prepared, plan.first_year - 1};
}

void EndReportRun(const ReportRun& run) {
  SendFormFeed(run);
  run.sink.ReportEnds();
}

void SendLine(const ReportRun& run, std::string_view text) {
  if (!run.sink.Stopped()) run.sink.SendLine(text);
}

void PageHeader(ReportRun& run, const ReportTitle& title) {
  // A stopped sink gets no header, and the page count does not advance.
  if (run.sink.Stopped()) return;
  ++run.PageNumber;
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, StrategyText(run.plan.strategy) + Blanks(58) + "Date Prepared:  " +
                    run.ReportDate);
  SendLine(run, Blanks(title.blanks_before) + std::string(title.text) +
                    Blanks(title.blanks_after) + "Page " + TwoDigits(run.PageNumber));
  // A pledge of 10,000 dollars or more widens its field into the trailing blanks.
  SendLine(run, FitReportLine(Blanks(57) + "Pledge Money $" +
                              MoneyText(run.plan.pledge, 4, 0) + Blanks(57)));
  run.LinesLeft = kLinesPerPage;
}

// Sent even when the sink has stopped; what happens to it then is up to the sink.
void SendFormFeed(const ReportRun& run) { run.sink.PageEnds(); }
