#include "reports/priority_report.h"

#include <string>

#include "engine/normal_profile.h"
#include "engine/savings_verdict.h"
#include "reports/report_fields.h"
#include "reports/report_page.h"

namespace {

constexpr ReportTitle kTitle = {"Payoff Priority Report", 55, 48};
// The normal profile's title from column 17, the accelerated one's from column 75.
constexpr int kNormalTitleWidth = 75 - 17;

struct ProfileLine {
  const char* label;  // 29 characters, the same in both columns
  Money ProfileTotals::*normal;
  Money ProfileTotals::*accelerated;
  bool months;
  bool known_always;  // the debts are; what paying them comes to may not be
};

constexpr ProfileLine kProfileLines[] = {
    {"Total outstanding debts......", &ProfileTotals::TotalDebts, &ProfileTotals::TotalDebts,
     false, true},
    {"Total interest paid..........", &ProfileTotals::NormalInterest,
     &ProfileTotals::AcceleratedInterest, false, false},
    {"Total money paid.............", &ProfileTotals::NormalPaid,
     &ProfileTotals::AcceleratedPaid, false, false},
    {"Number of months required....", &ProfileTotals::NormalMonths,
     &ProfileTotals::AcceleratedMonths, true, false},
};

// The results screen's verdicts, so that the printed page never shows a figure the screen
// calls undetermined: capped months, and totals of a plan that left debts owing.
struct Verdicts {
  bool normal_undetermined;
  bool accelerated_undetermined;
};

void SendColumnHeading(const ReportRun& run) {
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, FitReportLine(Blanks(29) + "Payoff" + Blanks(45) + "Starting" + Blanks(10) +
                              "Monthly"));
  SendLine(run, FitReportLine(Blanks(28) + "Priority" + Blanks(7) + "Creditor" + Blanks(15) +
                              "Apr" + Blanks(12) + "Balance" + Blanks(10) + "Payment"));
  SendLine(run, Blanks(kReportWidth));
}

// The row number is the payoff priority.
std::string PriorityRow(const Debt& debt, int row) {
  return FitReportLine(Blanks(26) + "Priority " + MoneyText(row, 2, 0) + Blanks(6) +
                       ReportName(debt.name) + Blanks(9) + MoneyText(debt.apr, 5, 2) + "%" +
                       Blanks(9) + AmountWithCommas(debt.balance, 9) + Blanks(8) +
                       AmountWithCommas(debt.payment, 8));
}

// The normal profile's title names the fixed payments when the figures were paid on them, so a
// printout never passes them off as the screens' shrinking minimums.
std::string NormalProfileTitle(const ProfileTotals& totals) {
  return totals.NormalOnFixedPayments ? "Normal Financial Profile (fixed payments)"
                                      : "Normal Financial Profile";
}

std::string Figure(const ProfileLine& line, Money value, bool undetermined) {
  if (undetermined && !line.known_always) return std::string(kUndeterminedFigure);
  return line.months ? FormatMonths(value) : FormatAmount(value);
}

void SendProfiles(const ReportRun& run, const ProfileTotals& totals, const Verdicts& verdicts) {
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, Blanks(kReportWidth));
  const std::string normal_title = LeftAligned(NormalProfileTitle(totals), kNormalTitleWidth);
  SendLine(run, FitReportLine(Blanks(16) + normal_title + "Accelerated Financial Profile"));
  SendLine(run, Blanks(kReportWidth));
  for (const ProfileLine& line : kProfileLines) {
    SendLine(run, FitReportLine(
                      Blanks(16) + line.label +
                      Figure(line, totals.*line.normal, verdicts.normal_undetermined) +
                      Blanks(16) + line.label +
                      Figure(line, totals.*line.accelerated, verdicts.accelerated_undetermined)));
  }
  SendLine(run, Blanks(kReportWidth));
  SendLine(run, FitReportLine(Blanks(74) + "Total savings realized......." +
                              (SavingsUndetermined(totals, verdicts.accelerated_undetermined)
                                   ? std::string(kUndeterminedFigure)
                                   : FormatAmount(totals.TotalSavings))));
}

}  // namespace

void PriorityReport(const DebtPlan& plan, const PayoffRun& results, const ReportDate& date,
                    ReportSink& sink) {
  if (sink.Stopped()) return;
  ReportRun run = StartReportRun(plan, date, sink);
  PageHeader(run, kTitle);
  SendColumnHeading(run);
  for (int place = 0; place < plan.Debts(); ++place) {
    // More debts than a `.TQL` plan holds go on over further pages, 30 to a page.
    if (place > 0 && place % kMaxCreditors == 0) {
      SendFormFeed(run);
      PageHeader(run, kTitle);
      SendColumnHeading(run);
    }
    SendLine(run, PriorityRow(plan.debts[place], place + 1));
  }
  const Verdicts verdicts{NormalProfileUndetermined(results.totals), results.undetermined};
  SendProfiles(run, results.totals, verdicts);
  EndReportRun(run);
}
