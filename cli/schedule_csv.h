// `report --csv schedule` and `report --csv balance`: the accelerated plan's payments or
// balances for a spreadsheet, one line per month of the plan and creditor.
#pragma once

#include <cstdint>
#include <string>

#include "answers/plan_calendar.h"
#include "plan/debt_plan.h"
#include "plan/payoff_run.h"

// The last month index with a payment: the month the last debt is paid off, or the plan's last.
int LastPaymentMonth(const PayoffRun& run);

// `report` is kPaymentScheduleReport or kBalanceReport. The plan's debts are in priority order.
std::string ScheduleCsv(const DebtPlan& plan, const PayoffRun& run, uint8_t report,
                        const PlanCalendar& calendar);
