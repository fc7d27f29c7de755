// `payoff`: when each creditor is paid off under the plan, what its interest comes to, and how
// long minimum payments alone would take for it.
#pragma once

#include <string>
#include <vector>

#include "answers/plan_calendar.h"
#include "engine/minimum_payment_rule.h"
#include "plan/debt_plan.h"

struct CreditorPayoff {
  int priority = 0;  // the debt's place once the strategy has sorted the plan, from 1
  std::string name;
  bool paid_off = false;  // within the plan's months; otherwise months and interest are unknown
  int months = 0;         // to the last payment, counted from the start month
  int paid_off_month = 0; // month index of the last payment
  Money interest = 0;
  int minimum_only_months = 0;  // above 999: undetermined
};

// The plan's debts in the order the plan pays them off (see InOrderPaid); the minimum-only
// months each on its own rule.
std::vector<CreditorPayoff> PayoffsOf(const DebtPlan& plan);

// By the month of the last payment; debts paid off in the same month in priority order, debts
// still owed when the plan's months end last, in priority order.
std::vector<CreditorPayoff> InOrderPaid(std::vector<CreditorPayoff> payoffs);

// Where the table's columns fall: the names whole, in a column as wide as the longest (12 at
// least), and the minimum-only heading naming the baseline when it is not the screens' own.
struct PayoffColumns {
  int name_width;
  Baseline baseline;
};
PayoffColumns PayoffColumnsOf(const std::vector<CreditorPayoff>& payoffs, Baseline baseline);

// The table's heading and one row of it, each a line ending in a newline: the payoff window
// shows them as `payoff` writes them. `month_limit` is what a debt still owing shows ("> 72").
std::string PayoffHeading(const PayoffColumns& columns);
std::string PayoffRow(const CreditorPayoff& payoff, const PlanCalendar& calendar, int month_limit,
                      const PayoffColumns& columns);

// Each row numbered with the creditor's priority.
std::string PayoffTable(const std::string& file_name, const DebtPlan& plan,
                        const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs,
                        Baseline baseline = Baseline::kShrinking);
// Unknown figures are empty fields.
std::string PayoffCsv(const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs,
                      Baseline baseline = Baseline::kShrinking);
