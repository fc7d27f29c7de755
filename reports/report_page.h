// What every report run shares: the plan it reports on, where its lines go, its page count,
// the date it was prepared on, the page header, and the printer codes around a printed report.
#pragma once

#include <string>
#include <string_view>

#include "plan/debt_plan.h"
#include "reports/report_date.h"
#include "reports/report_sink.h"

// A report's title as its page header centres it, with the blank runs on either side.
struct ReportTitle {
  std::string_view text;
  int blanks_before;
  int blanks_after;
};

constexpr int kLinesPerPage = 50;

// The state of one run of one report; everything restarts with every run.
struct ReportRun {
  const DebtPlan& plan;  // its debts in priority order
  ReportSink& sink;
  std::string ReportDate;  // " 3/ 7/2027"
  int ReportYear = 0;      // one less than the first year block's label
  int PageNumber = 0;
  int LinesLeft = 0;       // the page budget of the monthly reports
};

// A printed report starts with the printer's setup codes.
ReportRun StartReportRun(const DebtPlan& plan, const ReportDate& date, ReportSink& sink);
// A printed report ends with a form feed and the printer's reset codes (none once aborted:
// the printer takes nothing while output is stopped).
void EndReportRun(const ReportRun& run);

// Sends one 132-character line with its line end, unless output has stopped.
void SendLine(const ReportRun& run, std::string_view text);
// The five header lines of a new page; sets the page budget.
void PageHeader(ReportRun& run, const ReportTitle& title);
// The form feed between pages and after the last one; the printer only.
void SendFormFeed(const ReportRun& run);
