#include "engine/accelerated_plan.h"

#include <algorithm>
#include <cstdint>

#include "engine/creditor_figures.h"
#include "engine/priority_sort.h"

namespace {

constexpr int kMonthsPerYear = 12;

// One creditor's working figures for the current month.
struct MonthRow {
  Money opening = 0;  // the balance at the end of the previous month
  Money minimum = 0;
  Money charge = 0;  // opening x monthly rate: this month's interest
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

// A damaged plan file is the only source of a start month outside 1..12; keeping it in range
// keeps the month-before slot inside the schedules.
int FirstMonthOf(const Plan& plan) { return std::clamp<int>(plan.StartMonth, 1, kMonthsPerYear); }

void ClearResults(Results& results, int rows) {
  for (int row = 1; row <= kMaxCreditors; ++row) {
    std::fill_n(results.PaymentYearFlags[row], kPlanYears + 1, false);
    std::fill_n(results.BalanceYearFlags[row], kPlanYears + 1, false);
  }
  for (int row = 1; row <= rows; ++row) {
    std::fill_n(results.PaymentSchedule[row], kLastMonth + 1, Money{0});
    std::fill_n(results.BalanceSchedule[row], kLastMonth + 1, Money{0});
  }
}

// Balance first, always; then by strategy. Every sort is stable, so each earlier sort (and in
// the end the order before the run) breaks the ties of the later ones.
void SortIntoPriorityOrder(Plan& plan) {
  if (plan.PayoffStrategy == kLowestBalance) {
    SortSmallestBalanceFirst(plan);
    return;
  }
  SortCreditorsBy(plan, SortKey::kBalance);
  SortCreditorsBy(plan, SortKey::kAPR);
  if (plan.PayoffStrategy == kQuickElimination) SortCreditorsBy(plan, SortKey::kPaymentRatio);
}

void SimulateMonths(const Plan& plan, Results& results, int rows, int first_month) {
  MonthRow month_rows[kMaxCreditors + 1];
  uint8_t paying_order[kMaxCreditors];  // row numbers in the order the month pays them
  Pledge pledge;
  pledge.running = plan.PledgeMoney;
  for (int month = first_month; month <= kLastMonth; ++month) {
    for (int row = 1; row <= rows; ++row) {
      const Creditor& creditor = plan.Creditors[row];
      MonthRow& working = month_rows[row];
      working.opening = results.BalanceSchedule[row][month - 1];
      working.minimum = creditor.MinimumPayment;
      working.charge = working.opening * MonthlyRate(creditor);
      working.closing = 0;
      working.payment = 0;
      paying_order[row - 1] = static_cast<uint8_t>(row);
    }
    // Highest finance charge first, re-ranked every month; equal charges (paid-off debts
    // among them) stay in table order. The rows themselves stay in table order.
    if (plan.PayoffStrategy == kHighestFinanceCharge) {
      StableSortDescending(paying_order, rows,
                           [&](uint8_t row) { return month_rows[row].charge; });
    }
    // Plan 2 holds the pledge money back in the first month.
    const bool deferred = month == first_month && plan.LiquidationPlan == 2;
    pledge.extra = deferred ? 0 : pledge.running;
    for (int place = 0; place < rows; ++place) {
      MonthRow& working = month_rows[paying_order[place]];
      if (pledge.extra > 0) {
        PayWithExtra(working, pledge);
      } else {
        PayMinimumOnly(working, pledge);
      }
    }
    for (int row = 1; row <= rows; ++row) {
      results.BalanceSchedule[row][month] = month_rows[row].closing;
      results.PaymentSchedule[row][month] = month_rows[row].payment;
    }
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

// Money paid counts every payment from the start month on; the months required are the longest
// unbroken run of payments from the start month, that is until the last payoff (or month 72).
void SetAcceleratedTotals(Results& results, int rows, int first_month) {
  ProfileTotals& totals = results.Totals;
  totals.AcceleratedPaid = 0;
  totals.AcceleratedMonths = 0;
  for (int row = 1; row <= rows; ++row) {
    int count = 0;
    for (int month = first_month;
         month <= kLastMonth && results.PaymentSchedule[row][month] > 0; ++month) {
      totals.AcceleratedPaid = totals.AcceleratedPaid + results.PaymentSchedule[row][month];
      ++count;
      if (count > totals.AcceleratedMonths) totals.AcceleratedMonths = count;
    }
  }
  totals.AcceleratedInterest = totals.AcceleratedPaid - totals.TotalDebts;
  totals.TotalSavings = totals.NormalPaid - totals.AcceleratedPaid;
}

}  // namespace

// Any row, not only the lowest-priority one: a higher-priority debt whose minimum payment does
// not keep up with its interest can still owe after the last row was paid off by its own
// minimums, and the plan has then not paid everything off.
bool DebtsOwedAfterMonth(const Plan& plan, const Results& results, int month) {
  for (int row = 1; row <= RowsInUse(plan); ++row) {
    if (results.BalanceSchedule[row][month] > 0) return true;
  }
  return false;
}

bool DebtsOwedAfterLastMonth(const Plan& plan, const Results& results) {
  return DebtsOwedAfterMonth(plan, results, kLastMonth);
}

int ScheduledMonths(const Plan& plan) { return kLastMonth - FirstMonthOf(plan) + 1; }

bool RunAcceleratedPlan(Plan& plan, Results& results, EngineProgress& progress) {
  const int rows = RowsInUse(plan);
  const int first_month = FirstMonthOf(plan);
  results.ScheduleStartMonth = static_cast<uint8_t>(first_month);
  ClearResults(results, rows);
  for (int row = 1; row <= rows; ++row) {
    plan.Creditors[row].PaymentRatio = PaymentRatioOf(plan.Creditors[row]);
  }

  progress.SortingStarts();
  SortIntoPriorityOrder(plan);
  // The month before the start holds the balances the first month opens with.
  for (int row = 1; row <= rows; ++row) {
    results.BalanceSchedule[row][first_month - 1] = plan.Creditors[row].Balance;
  }

  progress.SimulationStarts();
  SimulateMonths(plan, results, rows, first_month);

  for (int row = 1; row <= rows; ++row) {
    results.PaymentSchedule[row][first_month - 1] = 0;
    results.BalanceSchedule[row][first_month - 1] = 0;
  }
  SetYearFlags(results, rows);
  SetAcceleratedTotals(results, rows, first_month);
  return DebtsOwedAfterLastMonth(plan, results);
}
