// The largest .toml plan file: 100 debts with every key (a promotion and an order each) and a
// one-time payment a year over the 600 months.
#pragma once

#include <string>

#include "files/toml_plan_file.h"
#include "plan/money.h"

inline std::string LargestPlanText() {
  DebtPlan plan;
  plan.first_year = 2027;
  plan.start_month = 2;
  plan.pledge = 1500;
  plan.strategy = PayoffOrder::kCustom;
  for (int i = 1; i <= kMaxPlanDebts; ++i) {
    Debt debt;
    debt.name = "Creditor number " + std::to_string(i) + " of the household";
    debt.balance = AsStored(1000 + 987.65 * i);
    debt.apr = AsStored(3 + 0.25 * (i % 80));
    debt.payment = AsStored(50 + 12.34 * i);
    debt.minimum = i % 2 ? MinimumRule::kShrinking : MinimumRule::kFixed;
    debt.promo_apr = 0;
    debt.promo_until = 12 + i;
    debt.order = kMaxPlanDebts + 1 - i;
    plan.debts.push_back(debt);
  }
  for (int month = 4; month <= plan.LastMonth(); month += 12) {
    plan.extras.push_back({month, 2500});
  }
  return TomlPlanText(plan);
}
