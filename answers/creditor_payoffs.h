// `payoff`: when each creditor is paid off under the plan, what its interest comes to, and how
// long minimum payments alone would take for it.
#pragma once

#include <string>
#include <vector>

#include "answers/plan_calendar.h"
#include "plan/debt_plan.h"

struct CreditorPayoff {
  std::string name;
  bool paid_off = false;  // within the plan's months; otherwise months and interest are unknown
  int months = 0;         // to the last payment, counted from the start month
  int paid_off_month = 0; // month index of the last payment
  Money interest = 0;
  int minimum_only_months = 0;  // above 999: undetermined
};

// The plan's debts in priority order; the minimum-only months each on its own rule.
std::vector<CreditorPayoff> PayoffsOf(const DebtPlan& plan);

// The table's heading and one row of it, each a line ending in a newline: the payoff window
// shows them as `payoff` writes them. `month_limit` is what a debt still owing shows ("> 72").
extern const char* const kPayoffHeading;
std::string PayoffRow(int priority, const CreditorPayoff& payoff, const PlanCalendar& calendar,
                      int month_limit);

std::string PayoffTable(const std::string& file_name, const DebtPlan& plan,
                        const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs);
// Unknown figures are empty fields.
std::string PayoffCsv(const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs);
