// `report --csv schedule` and `report --csv balance`: the accelerated plan's payments or
// balances for a spreadsheet, one line per month of the plan and creditor.
#pragma once

#include <cstdint>
#include <string>

#include "answers/plan_calendar.h"
#include "plan/plan.h"

// The last month index with a payment: the month the last debt is paid off, or month 72.
int LastPaymentMonth(const Plan& plan, const Results& results);

// `report` is kPaymentScheduleReport or kBalanceReport. The plan's rows are in priority order.
std::string ScheduleCsv(const Plan& plan, const Results& results, uint8_t report,
                        const PlanCalendar& calendar);
