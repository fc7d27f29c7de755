// The plan every computation works on: any number of debts over any number of months, with
// promotional rates, one-time payments and an order of the user's own. A `.TQL` plan is one case
// of it (see plan/tql_conversion.h); a `.toml` plan file is read straight into it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plan/money.h"
#include "plan/plan.h"  // the rate divisor

// The longest a plan may run, and the most debts it may hold.
constexpr int kMaxPlanMonths = 600;
constexpr int kMaxPlanDebts = 100;
constexpr int kMaxDebtNameLength = 40;  // characters, not bytes
// The most pledge money a plan of our own holds (a `.TQL` plan: kMaxAmount).
constexpr Money kMaxPlanPledge = 999999.99;
// The largest balance, payment and one-time payment a plan of our own holds.
constexpr Money kMaxDebtAmount = 9999999.99;

// How a debt is paid when it gets its minimum payment only (the yardstick the plan is measured
// against).
enum class MinimumRule : uint8_t {
  kFixed,      // an installment loan: the entered payment every month until the debt is gone
  kShrinking,  // a revolving account: a fixed share of the balance, never below a floor
};

enum class PayoffOrder : uint8_t {
  kQuickElimination,  // the codes of the first three are the `.TQL` file's strategy codes
  kHighestRate,
  kHighestFinanceCharge,
  kLowestBalance,
  kCustom,  // every debt's `order`, 1 first
};

// Months are month indexes: 1 is January of the plan's first calendar year, as the schedules
// and the monthly reports count them.
struct Debt {
  std::string name;  // UTF-8
  Money balance = 0;
  Money apr = 0;      // percent a year
  Money payment = 0;  // the minimum payment
  MinimumRule minimum = MinimumRule::kFixed;
  Money promo_apr = 0;  // the rate up to and including promo_until; 0: no promotion
  int promo_until = 0;
  int order = 0;  // with PayoffOrder::kCustom
  // The [[debt]] table of the .toml file this debt was read from, 1 first; 0 for a debt typed
  // since. Saving over that file rewrites this table's values in place.
  int table = 0;
};

struct ExtraPayment {
  int month = 0;
  Money amount = 0;
  int table = 0;  // the [[extra]] table it was read from, as Debt::table
};

struct DebtPlan {
  int first_year = 0;   // the calendar year of month index 1
  int start_month = 1;  // month index of the first month paid, 1..12
  int months = kMaxPlanMonths;  // the longest the plan may run, counted from start_month
  int liquidation_plan = 1;     // 1: pledge from the first month; 2: from the second
  Money pledge = 0;
  Money largest_pledge = 0;  // the most the plan's kind of file can hold; goals search up to it
  PayoffOrder strategy = PayoffOrder::kHighestRate;
  std::vector<Debt> debts;
  std::vector<ExtraPayment> extras;

  int LastMonth() const { return start_month + months - 1; }
  int Debts() const { return static_cast<int>(debts.size()); }
};

// The two plans hold the same settings, debts and one-time payments, in the same order (where
// each came from in a file does not count).
bool SameDebtPlan(const DebtPlan& a, const DebtPlan& b);

// Every amount and rate of the plan as the 6-byte form holds it, as a plan file's reader gives
// them: a plan typed on screen then computes to the last bit what its saved file computes.
void NarrowToStoredForm(DebtPlan& plan);

// The share of the balance the minimum payment represents. Every balance a plan takes is above
// 0; a row without one (a damaged file) counts as having no ratio instead of dividing by zero.
inline Money PaymentRatioOf(const Debt& debt) {
  return debt.balance > 0 ? debt.payment / debt.balance : 0;
}

// The rate of the debt in month index `month`, percent a year.
inline Money RateInMonth(const Debt& debt, int month) {
  return month <= debt.promo_until ? debt.promo_apr : debt.apr;
}
