#include "cli/schedule_csv.h"

#include "answers/csv.h"
#include "answers/output_text.h"
#include "reports/reports.h"

int LastPaymentMonth(const Plan& plan, const Results& results) {
  int last = results.ScheduleStartMonth;
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    for (int month = last + 1; month <= kLastMonth; ++month) {
      if (results.PaymentSchedule[row][month] > 0) last = month;
    }
  }
  return last;
}

std::string ScheduleCsv(const Plan& plan, const Results& results, uint8_t report,
                        const PlanCalendar& calendar) {
  const auto& amounts =
      report == kBalanceReport ? results.BalanceSchedule : results.PaymentSchedule;
  std::string csv = CsvLine({"year", "month", "priority", "creditor", "amount"});
  const int last = LastPaymentMonth(plan, results);
  for (int month = results.ScheduleStartMonth; month <= last; ++month) {
    for (int row = 1; row <= plan.CreditorCount; ++row) {
      csv += CsvLine({std::to_string(calendar.YearOf(month)),
                      std::to_string(PlanCalendar::MonthOf(month)), std::to_string(row),
                      DisplayName(plan.Creditors[row].CreditorName.View()),
                      CsvAmount(amounts[row][month])});
    }
  }
  return csv;
}
