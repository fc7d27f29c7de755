// The largest plan a plan file of our own holds: 100 debts over 600 months, with promotions and
// one-time payments.
#pragma once

#include <string>

#include "plan/debt_plan.h"

// Balances and rates that all differ; every third payment below the first month's interest,
// so that those debts are still owed at the end and the plan runs all of its 600 months; every
// fifth debt has a promotion that ends in a different month, every debt a place in a custom
// order.
inline DebtPlan HundredDebts() {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 2;
  plan.months = kMaxPlanMonths;
  plan.pledge = 25;
  plan.largest_pledge = 999999.99;
  plan.strategy = PayoffOrder::kHighestFinanceCharge;
  for (int debt = 1; debt <= kMaxPlanDebts; ++debt) {
    Debt d;
    d.name = "Debt " + std::to_string(debt);
    d.balance = (debt % 3 == 0 ? 2000000 : 20000) + debt * 1731.17;
    d.apr = 3 + (debt * 37) % 27;
    const Money interest = d.balance * d.apr / 1200;
    d.payment = debt % 3 == 0 ? interest * 0.5 : interest + 1 + debt % 7;
    d.minimum = debt % 2 == 0 ? MinimumRule::kFixed : MinimumRule::kShrinking;
    if (debt % 5 == 0) {
      d.promo_apr = 0;
      d.promo_until = 2 + debt;
    }
    d.order = kMaxPlanDebts + 1 - debt;
    plan.debts.push_back(d);
  }
  plan.extras = {{14, 2500}, {26, 1000}, {100, 5000}};
  return plan;
}
