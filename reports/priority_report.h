// The one-page summary: the creditors in the order the strategy pays them off, then the normal
// and the accelerated financial profiles side by side.
#pragma once

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"
#include "reports/report_date.h"
#include "reports/report_sink.h"

// The plan's debts are in priority order, as the run that computed `run` left them.
void PriorityReport(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                    ReportSink& sink);
