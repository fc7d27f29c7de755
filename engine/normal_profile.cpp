#include "engine/normal_profile.h"

#include "engine/creditor_figures.h"

namespace {

struct NormalPayoff {
  int months;
  Money paid;
};

NormalPayoff PayOffOnMinimums(const Creditor& creditor, Baseline baseline) {
  MinimumPayer payer(creditor, baseline);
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

void ComputeNormalProfile(const Plan& plan, ProfileTotals& totals, EngineProgress& progress,
                          Baseline baseline) {
  totals.TotalDebts = 0;
  totals.NormalInterest = 0;
  totals.NormalPaid = 0;
  totals.NormalMonths = 0;
  totals.NormalOnFixedPayments = baseline == Baseline::kFixed;
  for (int row = 1; row <= RowsInUse(plan); ++row) {
    const Creditor& creditor = plan.Creditors[row];
    const NormalPayoff payoff = PayOffOnMinimums(creditor, baseline);
    totals.TotalDebts = totals.TotalDebts + creditor.Balance;
    totals.NormalPaid = totals.NormalPaid + payoff.paid;
    totals.NormalInterest = totals.NormalPaid - totals.TotalDebts;
    if (payoff.months > totals.NormalMonths) totals.NormalMonths = payoff.months;
    progress.NormalCreditorDone(totals);
  }
}
