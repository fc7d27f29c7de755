// Plans for the engine tests: creditors by name and figures, settings by
// name, and a results area kept off the stack.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/normal_profile.h"
#include "plan/money.h"
#include "plan/plan.h"
#include "plan/tql_conversion.h"

struct CreditorFigures {
  const char* name;
  Money apr;
  Money balance;
  Money minimum;
};

struct PlanSettings {
  uint8_t strategy = kHighestRate;
  uint8_t liquidation_plan = 1;
  uint8_t start_month = 1;
  Money pledge = 0;
};

// A new row after the plan's last, its name padded with blanks as the entry form stores it.
inline void AddCreditor(Plan& plan, const CreditorFigures& figures) {
  Creditor& row = plan.Creditors[++plan.CreditorCount];
  std::string name = figures.name;
  name.resize(kNameLength, ' ');
  row.CreditorName = name;
  row.APR = figures.apr;
  row.Balance = figures.balance;
  row.MinimumPayment = figures.minimum;
}

// The plan as the commands and the general engine take it, every debt paid by `baseline` when
// paying minimums only. The year is one the tests never read.
inline DebtPlan GeneralPlanOf(const Plan& plan, Baseline baseline = Baseline::kShrinking) {
  return WithBaseline(DebtPlanOf(plan, 2027), baseline);
}

inline Plan MakePlan(std::initializer_list<CreditorFigures> creditors, PlanSettings settings = {}) {
  Plan plan;
  for (const CreditorFigures& figures : creditors) AddCreditor(plan, figures);
  plan.PayoffStrategy = settings.strategy;
  plan.LiquidationPlan = settings.liquidation_plan;
  plan.StartMonth = settings.start_month;
  plan.PledgeMoney = settings.pledge;
  return plan;
}

// The names of rows 1..CreditorCount, blanks trimmed, joined by commas.
inline std::string RowOrder(const Plan& plan) {
  std::string order;
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    std::string name = plan.Creditors[row].CreditorName.Str();
    name.erase(name.find_last_not_of(' ') + 1);
    order += (row > 1 ? "," : "") + name;
  }
  return order;
}

// To the cent, as the screens show it.
inline std::string Cents(Money value) { return MoneyText(value, 0, 2); }
