/*
 * Writes the accelerated run's monthly payments or balances as CSV, one line per month and
 * creditor, up to the last month in which anything is paid.
 */
#include "cli/schedule_csv.h"

#include "answers/csv.h"
#include "answers/output_text.h"
#include "reports/report_selection.h"

int LastPaymentMonth(const PayoffRun& run) {
  int last = run.first_month;
  for (const std::vector<Money>& payments : run.payments) {
    // Each debt scans only the months after the latest found so far. The result is the latest
    // month in which any debt has a positive payment, or the first month if none does.
    for (int month = last + 1; month <= run.last_month; ++month) {
      if (payments[month] > 0) last = month;
    }
  }
  return last;
}

std::string ScheduleCsv(const DebtPlan& plan, const PayoffRun& run, uint8_t report,
                        const PlanCalendar& calendar) {
  // Any report other than the balance report writes payments.
  const auto& amounts = report == kBalanceReport ? run.balances : run.payments;
  std::string csv = CsvLine({"year", "month", "priority", "creditor", "amount"});
  const int last = LastPaymentMonth(run);
  for (int month = run.first_month; month <= last; ++month) {
    for (int place = 0; place < run.Debts(); ++place) {
      csv += CsvLine({std::to_string(calendar.YearOf(month)),
                      std::to_string(PlanCalendar::MonthOf(month)), std::to_string(place + 1),
                      DisplayName(plan.debts[place].name), CsvAmount(amounts[place][month])});
    }
  }
  return csv;
}
