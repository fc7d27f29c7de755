#include "engine/normal_profile.h"

#include <algorithm>

#include "plan/tql_conversion.h"

namespace {

struct NormalPayoff {
  int months;
  Money paid;
};

NormalPayoff PayOffOnMinimums(const Debt& debt, int first_month) {
  MinimumPayer payer(debt, first_month);
  NormalPayoff payoff{0, 0};
  do {
    ++payoff.months;
    payoff.paid = payoff.paid + payer.PayMonth();
  } while (!payer.PaidOff() && payoff.months < kNormalMonthLimit);
  // A payoff leaves the balance at or below 0, so this takes the last month's overpayment back
  // out; a debt still owed at the month limit adds what remains.
  payoff.paid = payoff.paid + payer.Balance();
  return payoff;
}

}  // namespace

void ComputeNormalProfile(const DebtPlan& plan, ProfileTotals& totals, EngineProgress& progress) {
  totals.TotalDebts = 0;
  totals.NormalInterest = 0;
  totals.NormalPaid = 0;
  totals.NormalMonths = 0;
  totals.NormalOnFixedPayments = EveryDebtOnFixedPayments(plan);
  for (const Debt& debt : plan.debts) {
    const NormalPayoff payoff = PayOffOnMinimums(debt, plan.start_month);
    totals.TotalDebts = totals.TotalDebts + debt.balance;
    totals.NormalPaid = totals.NormalPaid + payoff.paid;
    totals.NormalInterest = totals.NormalPaid - totals.TotalDebts;
    if (payoff.months > totals.NormalMonths) totals.NormalMonths = payoff.months;
    progress.NormalCreditorDone(totals);
  }
}

void ComputeNormalProfile(const Plan& plan, ProfileTotals& totals, EngineProgress& progress,
                          Baseline baseline) {
  // The year does not matter: a `.TQL` plan has no promotion.
  ComputeNormalProfile(WithBaseline(DebtPlanOf(plan, 0), baseline), totals, progress);
}

bool EveryDebtOnFixedPayments(const DebtPlan& plan) {
  return !plan.debts.empty() &&
         std::all_of(plan.debts.begin(), plan.debts.end(),
                     [](const Debt& debt) { return debt.minimum == MinimumRule::kFixed; });
}

DebtPlan WithBaseline(DebtPlan plan, Baseline baseline) {
  for (Debt& debt : plan.debts) debt.minimum = baseline;
  return plan;
}
