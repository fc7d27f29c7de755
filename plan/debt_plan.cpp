/*
 * Compares two debt plans field by field, and rounds a plan's amounts through the 6-byte stored
 * form.
 */
#include "plan/debt_plan.h"

#include <algorithm>

bool SameDebtPlan(const DebtPlan& a, const DebtPlan& b) {
  // Every Debt field but table is compared, so where a debt was read from never makes two plans
  // differ.
  const auto same_debt = [](const Debt& x, const Debt& y) {
    return x.name == y.name && x.balance == y.balance && x.apr == y.apr &&
           x.payment == y.payment && x.minimum == y.minimum && x.promo_apr == y.promo_apr &&
           x.promo_until == y.promo_until && x.order == y.order;
  };
  const auto same_extra = [](const ExtraPayment& x, const ExtraPayment& y) {
    return x.month == y.month && x.amount == y.amount;
  };
  // std::equal over both full ranges also checks the lengths, so different counts of debts or
  // extras differ; largest_pledge is not compared.
  return a.first_year == b.first_year && a.start_month == b.start_month &&
         a.months == b.months && a.liquidation_plan == b.liquidation_plan &&
         a.pledge == b.pledge && a.strategy == b.strategy &&
         std::equal(a.debts.begin(), a.debts.end(), b.debts.begin(), b.debts.end(), same_debt) &&
         std::equal(a.extras.begin(), a.extras.end(), b.extras.begin(), b.extras.end(),
                    same_extra);
}

void NarrowToStoredForm(DebtPlan& plan) {
  plan.pledge = AsStored(plan.pledge);
  for (Debt& debt : plan.debts) {
    // Only these four Money fields and the pledge and extras are narrowed; months, order, minimum
    // and name stay as they are.
    for (Money* amount : {&debt.balance, &debt.apr, &debt.payment, &debt.promo_apr}) {
      *amount = AsStored(*amount);
    }
  }
  for (ExtraPayment& extra : plan.extras) extra.amount = AsStored(extra.amount);
}
