// The checks a household plan's settings and one-time payments pass when a screen accepts them:
// the rules the plan file's reader holds them to, each failure as the message its box shows
// (a message of two lines where it names a payment or a debt). Each returns the messages of
// its failing checks; the screens show the first.
#pragma once

#include <string>
#include <string_view>

#include "entry/creditor_checks.h"
#include "plan/debt_plan.h"

// The years a plan may start in.
constexpr int kEarliestStartYear = 1900, kLatestStartYear = 9999;

CheckFailures StartYearFailures(int year);
// A new start in `month` (1..12) of `year`: every promotion and one-time payment keeps its
// calendar month, so none may end up before the new start, nor a payment after the plan's new
// last month (the plan keeps its length).
CheckFailures StartFailures(const DebtPlan& plan, int year, int month);
// A new length of the plan: 1 to 600 months, and no one-time payment after the new last month.
CheckFailures LengthFailures(const DebtPlan& plan, int months);
CheckFailures PledgeFailures(Money pledge);

// The typed month of a one-time payment; `month` is the month index it names, within the plan's
// months.
CheckFailures PaymentMonthFailures(const DebtPlan& plan, std::string_view typed, int& month);
CheckFailures PaymentAmountFailures(Money amount);

// "$2,500.00 in Apr 2027": a one-time payment as the messages and questions name it.
std::string PaymentText(const DebtPlan& plan, const ExtraPayment& payment);
