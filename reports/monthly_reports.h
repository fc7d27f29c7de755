// The two month-by-month reports of the accelerated plan, in year blocks of twelve months:
// what is paid to each creditor, and the balance left with each.
#pragma once

#include "plan/plan.h"
#include "reports/report_date.h"
#include "reports/report_sink.h"

void PaymentScheduleReport(const Plan& plan, const Results& results, const ReportDate& date,
                           ReportSink& sink);
void BalanceReport(const Plan& plan, const Results& results, const ReportDate& date,
                   ReportSink& sink);
