#include "engine/accelerated_plan.h"

#include <algorithm>

#include "engine/creditor_figures.h"
#include "engine/payoff_simulation.h"
#include "plan/tql_conversion.h"

namespace {

constexpr int kMonthsPerYear = 12;

// The rows in use get all their months from the run; the flags of the rows after them must
// read false.
void ClearYearFlags(Results& results) {
  for (int row = 1; row <= kMaxCreditors; ++row) {
    std::fill_n(results.PaymentYearFlags[row], kPlanYears + 1, false);
    std::fill_n(results.BalanceYearFlags[row], kPlanYears + 1, false);
  }
}

bool AnyAboveZero(const Money* months, int year) {
  const Money* first = months + kMonthsPerYear * (year - 1) + 1;
  return std::any_of(first, first + kMonthsPerYear, [](Money value) { return value > 0; });
}

void SetYearFlags(Results& results, int rows) {
  for (int row = 1; row <= rows; ++row) {
    for (int year = 1; year <= kPlanYears; ++year) {
      results.PaymentYearFlags[row][year] = AnyAboveZero(results.PaymentSchedule[row], year);
      results.BalanceYearFlags[row][year] = AnyAboveZero(results.BalanceSchedule[row], year);
    }
  }
}

// The table takes the priority order the run found; a row moves as a whole.
void ReorderTable(Plan& plan, const PayoffRun& run) {
  Creditor before[kMaxCreditors + 1];
  std::copy(plan.Creditors, plan.Creditors + kMaxCreditors + 1, before);
  for (int place = 0; place < run.Debts(); ++place) {
    plan.Creditors[place + 1] = before[run.order[place] + 1];
    plan.Creditors[place + 1].PaymentRatio = PaymentRatioOf(plan.Creditors[place + 1]);
  }
}

// Passes the engine's news on, and puts the table into priority order as the simulation starts,
// so that whoever listens sees the table as the run leaves it.
class TableOrderingProgress final : public EngineProgress {
 public:
  TableOrderingProgress(Plan& plan, const PayoffRun& run, EngineProgress& listener)
      : plan_(plan), run_(run), listener_(listener) {}
  void NormalCreditorDone(const ProfileTotals& totals) override {
    listener_.NormalCreditorDone(totals);
  }
  void SortingStarts() override { listener_.SortingStarts(); }
  void SimulationStarts() override {
    ReorderTable(plan_, run_);
    listener_.SimulationStarts();
  }

 private:
  Plan& plan_;
  const PayoffRun& run_;
  EngineProgress& listener_;
};

}  // namespace

bool RunAcceleratedPlan(Plan& plan, Results& results, EngineProgress& progress) {
  const int rows = RowsInUse(plan);
  // The year does not matter: a `.TQL` plan has no promotion and no one-time payment.
  DebtPlan debts = DebtPlanOf(plan, 0);
  PayoffRun run;
  run.totals = results.Totals;
  TableOrderingProgress ordering(plan, run, progress);
  const bool undetermined = RunPayoff(debts, run, ordering);

  results.ScheduleStartMonth = static_cast<uint8_t>(run.first_month);
  ClearYearFlags(results);
  for (int row = 1; row <= rows; ++row) {
    std::copy(run.payments[row - 1].begin(), run.payments[row - 1].end(),
              results.PaymentSchedule[row]);
    std::copy(run.balances[row - 1].begin(), run.balances[row - 1].end(),
              results.BalanceSchedule[row]);
  }
  SetYearFlags(results, rows);
  results.Totals = run.totals;
  return undetermined;
}

PayoffRun PayoffRunOf(const Plan& plan, const Results& results) {
  PayoffRun run;
  run.first_month = results.ScheduleStartMonth;
  run.last_month = kLastMonth;
  for (int row = 1; row <= RowsInUse(plan); ++row) {
    run.order.push_back(row - 1);
    const Money* payments = results.PaymentSchedule[row];
    const Money* balances = results.BalanceSchedule[row];
    run.payments.emplace_back(payments, payments + kLastMonth + 1);
    run.balances.emplace_back(balances, balances + kLastMonth + 1);
  }
  run.totals = results.Totals;
  run.undetermined = DebtsOwedAfterMonth(run, kLastMonth);
  return run;
}
