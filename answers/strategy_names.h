// The payoff strategies as the command line names and numbers them: in the strategy chooser's
// order, which is not the order of their codes in the plan, then the snowball, which only the
// commands offer, and an order of the user's own, which only a plan file of our own can give.
#pragma once

#include "plan/debt_plan.h"

struct StrategyName {
  int number;        // as typed after --strategy: the chooser's line
  PayoffOrder code;
  const char* name;
  const char* file_name;  // as a `.toml` plan file and --strategy spell it
};

constexpr StrategyName kStrategyNames[] = {
    {1, PayoffOrder::kHighestRate, "Highest Annual Percentage Rate", "highest-apr"},
    {2, PayoffOrder::kHighestFinanceCharge, "Highest Monthly Finance Charge", "highest-charge"},
    {3, PayoffOrder::kQuickElimination, "Quick Elimination", "quick-elimination"},
    {4, PayoffOrder::kLowestBalance, "Lowest Balance First", "lowest-balance"},
};

constexpr StrategyName kCustomOrder = {5, PayoffOrder::kCustom, "Custom order", "custom"};

inline const char* StrategyNameOf(PayoffOrder code) {
  for (const StrategyName& strategy : kStrategyNames) {
    if (strategy.code == code) return strategy.name;
  }
  return code == PayoffOrder::kCustom ? kCustomOrder.name : "";
}

// Every debt has its place in an order of the user's own.
inline bool GivesCustomOrder(const DebtPlan& plan) {
  for (const Debt& debt : plan.debts) {
    if (debt.order <= 0) return false;
  }
  return !plan.debts.empty();
}
