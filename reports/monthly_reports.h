// The two month-by-month reports of the accelerated plan, in year blocks of twelve months:
// what is paid to each creditor, and the balance left with each.
#pragma once

#include "plan/debt_plan.h"
#include "plan/payoff_run.h"
#include "reports/report_date.h"
#include "reports/report_sink.h"

// The plan's debts are in priority order, as the run that computed `run` left them.
void PaymentScheduleReport(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                           ReportSink& sink);
void BalanceReport(const DebtPlan& plan, const PayoffRun& run, const ReportDate& date,
                   ReportSink& sink);
