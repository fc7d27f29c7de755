/*
 * Keeps a plan's own debt order whole while debts are moved and removed; when no debt has a place
 * the plan has no order, and every function leaves it that way.
 */
#include "entry/debt_order.h"

#include <algorithm>

namespace {

bool AnyOtherHasOrder(const DebtPlan& plan, int index) {
  for (int i = 0; i < plan.Debts(); ++i) {
    if (i != index && plan.debts[i].order != 0) return true;
  }
  return false;
}

}  // namespace

bool KeepsOwnOrder(const DebtPlan& plan) {
  // A plan without debts counts as keeping an order, so NewDebtOrder gives its first debt place 1.
  return plan.debts.empty() || std::any_of(plan.debts.begin(), plan.debts.end(),
                                           [](const Debt& debt) { return debt.order != 0; });
}

int NewDebtOrder(const DebtPlan& plan) { return KeepsOwnOrder(plan) ? plan.Debts() + 1 : 0; }

void MoveInOrder(DebtPlan& plan, int index, int order) {
  if (order == 0) return;
  Debt& moved = plan.debts[index];
  if (!AnyOtherHasOrder(plan, index)) {
    // The plan is numbered 1..n in list order first, so the move has whole places to work on.
    for (int i = 0; i < plan.Debts(); ++i) plan.debts[i].order = i + 1;
  } else if (moved.order == 0) {
    moved.order = plan.Debts();
  }
  const int from = moved.order;
  for (Debt& debt : plan.debts) {
    // Moving from place 2 to place 4: places 3 and 4 become 2 and 3, and the moved debt takes 4.
    if (from < order && debt.order > from && debt.order <= order) --debt.order;
    if (order < from && debt.order >= order && debt.order < from) ++debt.order;
  }
  moved.order = order;
}

void RemoveDebt(DebtPlan& plan, int index) {
  const int order = plan.debts[index].order;
  plan.debts.erase(plan.debts.begin() + index);
  if (order == 0) return;
  for (Debt& debt : plan.debts) {
    // The places behind the removed one close the gap, so they again run from 1 to the new count.
    if (debt.order > order) --debt.order;
  }
}
