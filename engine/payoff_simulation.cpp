#include "engine/payoff_simulation.h"

#include <algorithm>

#include "engine/priority_sort.h"

namespace {

// One debt's working figures for the current month.
struct MonthRow {
  Money opening = 0;  // the balance at the end of the previous month
  Money minimum = 0;
  Money charge = 0;  // opening x the month's rate: this month's interest
  Money closing = 0;
  Money payment = 0;
};

// The money beyond the minimum payments.
struct Pledge {
  Money running = 0;  // pledged each month; grows by every paid-off debt's minimum payment
  Money extra = 0;    // still available this month; a short payoff can leave it negative
};

// The payment rules. The opening balance is compared with the money due before the month's
// interest: a balance equal to it closes with no interest for the month, a smaller one closes
// with its balance plus the interest, and the leftover (negative when the interest tipped it
// over) becomes the extra money of the rows that follow this month.
void Settle(MonthRow& row, Money due, bool uses_extra, Pledge& pledge) {
  const Money balance = row.opening;
  if (balance > due) {
    row.closing = balance + row.charge - due;
    row.payment = due;
    if (uses_extra) pledge.extra = 0;
  } else if (balance == due) {
    row.closing = 0;
    row.payment = due;
    if (uses_extra) pledge.extra = 0;
    pledge.running = pledge.running + row.minimum;
  } else if (balance <= 0) {  // paid off in an earlier month
    row.closing = 0;
    row.payment = 0;
  } else {
    row.closing = 0;
    row.payment = balance + row.charge;
    pledge.extra = due - row.payment;
    pledge.running = pledge.running + row.minimum;
  }
}

void PayWithExtra(MonthRow& row, Pledge& pledge) {
  Settle(row, row.minimum + pledge.extra, true, pledge);
}

void PayMinimumOnly(MonthRow& row, Pledge& pledge) { Settle(row, row.minimum, false, pledge); }

bool HasPromotion(const DebtPlan& plan) {
  return std::any_of(plan.debts.begin(), plan.debts.end(),
                     [&](const Debt& debt) { return debt.promo_until >= plan.start_month; });
}

// The one-time payments of a month, added up.
Money ExtraPaymentsIn(const DebtPlan& plan, int month) {
  Money total = 0;
  for (const ExtraPayment& extra : plan.extras) {
    if (extra.month == month) total = total + extra.amount;
  }
  return total;
}

class Simulation {
 public:
  Simulation(const DebtPlan& plan, PayoffRun& run)
      : plan_(plan), run_(run), debts_(plan.Debts()), rows_(debts_), paying_order_(debts_) {
    // Places in priority order; under the highest rate re-ranked when a promotion ends, from
    // the order by balance, so ties fall as in the first month.
    if (plan.strategy == PayoffOrder::kHighestRate && HasPromotion(plan)) {
      by_balance_.resize(debts_);
      for (int place = 0; place < debts_; ++place) by_balance_[place] = place;
      StableSortDescending(by_balance_.data(), debts_,
                           [&](int place) { return plan.debts[place].balance; });
      rate_order_ = by_balance_;
    }
  }

  void Run() {
    Pledge pledge;
    pledge.running = plan_.pledge;
    for (int month = plan_.start_month; month <= plan_.LastMonth(); ++month) {
      OpenMonth(month);
      OrderTheMonth(month);
      // Plan 2 holds the pledge money back in the first month.
      const bool deferred = month == plan_.start_month && plan_.liquidation_plan == 2;
      pledge.extra = deferred ? 0 : pledge.running;
      pledge.extra = pledge.extra + ExtraPaymentsIn(plan_, month);
      for (int place : paying_order_) {
        if (pledge.extra > 0) {
          PayWithExtra(rows_[place], pledge);
        } else {
          PayMinimumOnly(rows_[place], pledge);
        }
      }
      bool owing = false;
      for (int place = 0; place < debts_; ++place) {
        run_.balances[place][month] = rows_[place].closing;
        run_.payments[place][month] = rows_[place].payment;
        owing = owing || rows_[place].closing > 0;
      }
      // Every later month would pay nothing and owe nothing: the schedules already read 0.
      if (!owing) break;
    }
  }

 private:
  void OpenMonth(int month) {
    for (int place = 0; place < debts_; ++place) {
      const Debt& debt = plan_.debts[place];
      MonthRow& row = rows_[place];
      row.opening = run_.balances[place][month - 1];
      row.minimum = debt.payment;
      row.charge = row.opening * (RateInMonth(debt, month) / kMonthlyRateDivisor);
      row.closing = 0;
      row.payment = 0;
      paying_order_[place] = place;
    }
  }

  // Highest finance charge first, re-ranked every month; equal charges (paid-off debts among
  // them) stay in table order. The rows themselves stay in table order.
  void OrderTheMonth(int month) {
    if (plan_.strategy == PayoffOrder::kHighestFinanceCharge) {
      StableSortDescending(paying_order_.data(), debts_,
                           [&](int place) { return rows_[place].charge; });
    } else if (!by_balance_.empty()) {
      if (RatesChangeIn(month)) {
        rate_order_ = by_balance_;
        RankByRateInMonth(plan_, month, rate_order_);
      }
      paying_order_ = rate_order_;
    }
  }

  // The first month, and a month after a promotion ended, rank the rates afresh.
  bool RatesChangeIn(int month) const {
    if (month == plan_.start_month) return true;
    return std::any_of(plan_.debts.begin(), plan_.debts.end(),
                       [month](const Debt& debt) { return debt.promo_until == month - 1; });
  }

  const DebtPlan& plan_;
  PayoffRun& run_;
  int debts_;
  std::vector<MonthRow> rows_;
  std::vector<int> paying_order_;
  std::vector<int> by_balance_;
  std::vector<int> rate_order_;  // the highest rate's order of the current month
};

// Money paid counts every payment from the first month on; the months required are the
// longest unbroken run of payments from the first month, that is until the last payoff (or
// the last month).
void SetAcceleratedTotals(PayoffRun& run) {
  ProfileTotals& totals = run.totals;
  totals.AcceleratedPaid = 0;
  totals.AcceleratedMonths = 0;
  for (const std::vector<Money>& payments : run.payments) {
    int count = 0;
    for (int month = run.first_month; month <= run.last_month && payments[month] > 0; ++month) {
      totals.AcceleratedPaid = totals.AcceleratedPaid + payments[month];
      ++count;
      if (count > totals.AcceleratedMonths) totals.AcceleratedMonths = count;
    }
  }
  totals.AcceleratedInterest = totals.AcceleratedPaid - totals.TotalDebts;
  totals.TotalSavings = totals.NormalPaid - totals.AcceleratedPaid;
}

}  // namespace

// Any debt, not only the lowest-priority one: a higher-priority debt whose minimum payment does
// not keep up with its interest can still owe after the last one was paid off by its own
// minimums, and the plan has then not paid everything off.
bool DebtsOwedAfterMonth(const PayoffRun& run, int month) {
  month = std::min(month, run.last_month);
  return std::any_of(run.balances.begin(), run.balances.end(),
                     [month](const std::vector<Money>& balances) { return balances[month] > 0; });
}

bool RunPayoff(DebtPlan& plan, PayoffRun& run, EngineProgress& progress) {
  run.first_month = plan.start_month;
  run.last_month = plan.LastMonth();
  const std::size_t months = static_cast<std::size_t>(run.last_month) + 1;
  run.payments.assign(plan.debts.size(), std::vector<Money>(months, 0));
  run.balances.assign(plan.debts.size(), std::vector<Money>(months, 0));

  progress.SortingStarts();
  run.order = PriorityOrderOf(plan);
  std::vector<Debt> sorted;
  sorted.reserve(plan.debts.size());
  for (int debt : run.order) sorted.push_back(plan.debts[debt]);
  plan.debts = std::move(sorted);
  // The month before the start holds the balances the first month opens with.
  for (int place = 0; place < plan.Debts(); ++place) {
    run.balances[place][run.first_month - 1] = plan.debts[place].balance;
  }

  progress.SimulationStarts();
  Simulation(plan, run).Run();

  for (std::vector<Money>& balances : run.balances) balances[run.first_month - 1] = 0;
  SetAcceleratedTotals(run);
  run.undetermined = DebtsOwedAfterMonth(run, run.last_month);
  return run.undetermined;
}
