/*
 * Keeps a copy of the held plan and tells whether a later plan differs from it in kind, settings
 * or entered creditors.
 */
#include "plan/plan_checkpoint.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// What the user typed of each creditor row in use, in an order of its own.
std::vector<std::tuple<std::string, Money, Money, Money>> EnteredCreditors(const Plan& plan) {
  std::vector<std::tuple<std::string, Money, Money, Money>> rows;
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    const Creditor& c = plan.Creditors[row];
    // PaymentRatio and the file name are left out, so engine output and a new name do not count as
    // changes.
    rows.emplace_back(c.CreditorName.Str(), c.APR, c.Balance, c.MinimumPayment);
  }
  // Sorting the tuples makes row order irrelevant: the same creditors in any rows compare equal.
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace

bool PlanCheckpoint::ChangedIn(const Plan& plan) const {
  const auto settings = [](const Plan& p) {
    return std::tie(p.StartMonth, p.LiquidationPlan, p.PledgeMoney, p.PayoffStrategy);
  };
  // A kept household plan always counts as changed against a bare Plan.
  return kept_.kind != PlanKind::kTql || settings(plan) != settings(kept_.tql) ||
         EnteredCreditors(plan) != EnteredCreditors(kept_.tql);
}

bool PlanCheckpoint::ChangedIn(const HeldPlan& plan) const {
  if (plan.kind != kept_.kind) return true;
  if (!plan.IsHousehold()) return ChangedIn(plan.tql);
  return !SameDebtPlan(plan.household.plan, kept_.household.plan);
}
