// The one-page summary: the creditors in the order the strategy pays them off, then the normal
// and the accelerated financial profiles side by side.
#pragma once

#include "plan/plan.h"
#include "reports/report_date.h"
#include "reports/report_sink.h"

// The plan's rows are in priority order: its results run sorted them.
void PriorityReport(const Plan& plan, const Results& results, const ReportDate& date,
                    ReportSink& sink);
