// The payoff strategies as the command line names and numbers them: in the strategy chooser's
// order, which is not the order of their codes in the plan, then the snowball, which only the
// commands offer.
#pragma once

#include <cstdint>

#include "plan/plan.h"

struct StrategyName {
  int number;    // as typed after --strategy: the chooser's line
  uint8_t code;  // PayoffStrategy
  const char* name;
};

constexpr StrategyName kStrategyNames[] = {
    {1, kHighestRate, "Highest Annual Percentage Rate"},
    {2, kHighestFinanceCharge, "Highest Monthly Finance Charge"},
    {3, kQuickElimination, "Quick Elimination"},
    {4, kLowestBalance, "Lowest Balance First"},
};

inline const char* StrategyNameOf(uint8_t code) {
  for (const StrategyName& strategy : kStrategyNames) {
    if (strategy.code == code) return strategy.name;
  }
  return "";
}
