// The words of the .toml plan file that its reader and its writer share: the strategy and
// minimum-payment names and the "YYYY-MM" months.
#pragma once

#include <string>

#include "plan/debt_plan.h"

struct PayoffOrderName {
  const char* name;
  PayoffOrder order;
};

constexpr PayoffOrderName kPayoffOrderNames[] = {
    {"highest-apr", PayoffOrder::kHighestRate},
    {"highest-charge", PayoffOrder::kHighestFinanceCharge},
    {"quick-elimination", PayoffOrder::kQuickElimination},
    {"lowest-balance", PayoffOrder::kLowestBalance},
    {"custom", PayoffOrder::kCustom},
};

inline const char* NameOfPayoffOrder(PayoffOrder order) {
  for (const PayoffOrderName& entry : kPayoffOrderNames) {
    if (entry.order == order) return entry.name;
  }
  return "";
}

inline const char* NameOfMinimumRule(MinimumRule rule) {
  return rule == MinimumRule::kShrinking ? "shrinking" : "fixed";
}

// Month index `month` of a plan whose index 1 is January of `first_year`, as "2027-02".
inline std::string MonthText(int first_year, int month) {
  const int year = first_year + (month - 1) / 12;
  const int month_of_year = (month - 1) % 12 + 1;
  std::string text = std::to_string(year) + "-";
  if (month_of_year < 10) text += '0';
  return text + std::to_string(month_of_year);
}
