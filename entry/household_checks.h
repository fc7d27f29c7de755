// The checks a household debt's values pass when a form accepts them: the rules the plan file's
// reader holds a debt to, each failure as the message its box shows. Every function returns the
// messages of all its failing checks in order: the update form shows them one box after the
// other, the entry form only the first.
#pragma once

#include <string>
#include <string_view>

#include "entry/creditor_checks.h"
#include "plan/debt_plan.h"

// The messages of the limit of 100 debts: a form opened on a full plan, and the 100th stored.
extern const std::string kDebtsFullMessage;
extern const std::string kLastDebtStoredMessage;

// `name` (UTF-8) for debt `index` of the plan (Debts() for a debt not yet added): not blanks
// only, and no other debt named alike.
CheckFailures DebtNameFailures(const DebtPlan& plan, int index, std::string_view name);
CheckFailures DebtRateFailures(Money apr);
CheckFailures PromotionalRateFailures(Money rate);
CheckFailures DebtBalanceFailures(Money balance);
// The payment of `debt` against the interest of the plan's first month, at the rate of that
// month (a promotion's, while it holds).
CheckFailures DebtPaymentFailures(const DebtPlan& plan, const Debt& debt);
// The typed last month of a promotion; `month` is the month it names, or nothing when the text
// is empty (no promotion).
CheckFailures PromotionEndFailures(const DebtPlan& plan, std::string_view typed, int& month);
// A place in the order among `debts` debts; 0 (none) only in a plan without an order.
CheckFailures DebtOrderFailures(int order, int debts, bool keeps_own_order);
