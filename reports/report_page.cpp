#include "reports/report_page.h"

#include <cstdio>

#include "plan/plan.h"
#include "platform/platform.h"
#include "reports/printer_settings.h"
#include "reports/report_fields.h"
#include "reports/report_sink.h"

namespace {

constexpr int kDecember = 12;
constexpr int kJanuary = 1;

// Padded to 48 characters, so that "Date Prepared:" starts in the same column for every
// strategy.
std::string StrategyText(uint8_t strategy) {
  switch (strategy) {
    case kHighestRate:
      return "Payoff Strategy:  Highest Annual Percentage Rate";
    case kHighestFinanceCharge:
      return "Payoff Strategy:  Highest Monthly Finance Charge";
    default:
      return LeftAligned("Payoff Strategy:  Quick Elimination", 48);
  }
}

std::string TwoDigits(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", number);
  return text;
}

void SendCodes(std::string_view codes) { SendReportLine(kToPrinter, codes, kWithoutLineEnd); }

}  // namespace

ReportRun StartReportRun(uint8_t destination) {
  const platform::DateTime today = platform::TheClock().Now();
  ReportRun run;
  run.destination = destination;
  char date[40];
  std::snprintf(date, sizeof date, "%2d/%2d/%04d", today.month, today.day, today.year);
  run.ReportDate = date;
  const bool next_years_plan = ThePlan().StartMonth == kJanuary && today.month == kDecember;
  run.ReportYear = next_years_plan ? today.year : today.year - 1;
  if (destination == kToPrinter) SendCodes(ThePrinterSettings().PrinterSetupCodes.View());
  return run;
}

void EndReportRun(const ReportRun& run) {
  SendFormFeed(run);
  if (run.destination == kToPrinter) SendCodes(ThePrinterSettings().PrinterResetCodes.View());
}

void SendLine(const ReportRun& run, std::string_view text) {
  if (!OutputStopped()) SendReportLine(run.destination, text, kWithLineEnd);
}

void PageHeader(ReportRun& run, const ReportTitle& title) {
  if (OutputStopped()) return;
  ++run.PageNumber;
  const Plan& plan = ThePlan();
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, StrategyText(plan.PayoffStrategy) + Blanks(58) + "Date Prepared:  " +
                    run.ReportDate);
  SendLine(run, Blanks(title.blanks_before) + std::string(title.text) +
                    Blanks(title.blanks_after) + "Page " + TwoDigits(run.PageNumber));
  // A pledge of 10,000 dollars or more widens its field into the trailing blanks.
  SendLine(run, FitReportLine(Blanks(57) + "Pledge Money $" + MoneyText(plan.PledgeMoney, 4, 0) +
                              Blanks(57)));
  run.LinesLeft = kLinesPerPage;
}

void SendFormFeed(const ReportRun& run) {
  if (run.destination == kToPrinter) SendCodes("\f");
}
