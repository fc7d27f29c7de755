/*
 * Works out, for each creditor, when the accelerated schedule pays it off and what interest that
 * costs, beside how long minimum payments alone would take. These are written as a table or as
 * CSV. PayoffsOf computes on a copy of the plan, since ComputeResults sorts the creditor table
 * into priority order. Its rows therefore come out in priority order, and PayoffTable numbers them
 * from 1.
 */
#include "cli/creditor_payoffs.h"

#include <memory>

#include "cli/command_plan.h"
#include "cli/csv.h"
#include "cli/output_text.h"
#include "cli/strategy_names.h"
#include "engine/accelerated_plan.h"
#include "engine/minimum_only_series.h"
#include "engine/normal_profile.h"
#include "platform/real_text.h"
#include "reports/report_fields.h"

namespace {

const char* const kHeading =
    "    Creditor      Months  Paid off   Interest paid  Minimum-only months\n";
constexpr int kNameWidth = 12;
constexpr int kMonthsWidth = 8;
constexpr int kPaidOffWidth = 9;
constexpr int kMinimumMonthsWidth = 21;

// A count above kUndeterminedMonths means minimum payments did not finish within the months
// followed. Such a count shows as "> N" in the table and as an empty field in the CSV.
bool MinimumOnlyKnown(const CreditorPayoff& payoff) {
  return payoff.minimum_only_months <= kUndeterminedMonths;
}

std::string PayoffRow(int priority, const CreditorPayoff& payoff, const PlanCalendar& calendar,
                      int month_limit) {
  std::string row = platform::RightAligned(std::to_string(priority), 2) + ". " +
                    PaddedToColumns(payoff.name, kNameWidth);
  if (payoff.paid_off) {
    row += platform::RightAligned(std::to_string(payoff.months), kMonthsWidth) + "  " +
           LeftAligned(calendar.ShortName(payoff.paid_off_month), kPaidOffWidth) + "  " +
           FormatAmount(payoff.interest);
  } else {
    // An unpaid creditor shows "> limit" months, where the limit is the plan's scheduled months,
    // and leaves the paid-off column blank.
    row += platform::RightAligned("> " + std::to_string(month_limit), kMonthsWidth) + "  " +
           std::string(kPaidOffWidth, ' ') + "  " + std::string(kUndeterminedFigure);
  }
  const std::string minimum = MinimumOnlyKnown(payoff)
                                  ? std::to_string(payoff.minimum_only_months)
                                  : "> " + std::to_string(static_cast<int>(kUndeterminedMonths));
  return row + platform::RightAligned(minimum, kMinimumMonthsWidth) + "\n";
}

}  // namespace

std::vector<CreditorPayoff> PayoffsOf(const Plan& entered, Baseline baseline) {
  Plan plan = entered;
  const auto results = std::make_unique<Results>();
  ComputeResults(plan, *results, baseline);
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan, baseline);
  const int first = results->ScheduleStartMonth;
  std::vector<CreditorPayoff> payoffs;
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    CreditorPayoff payoff;
    payoff.name = DisplayName(plan.Creditors[row].CreditorName.View());
    // A creditor counts as paid off when its balance in kLastMonth is not above zero.
    payoff.paid_off = !(results->BalanceSchedule[row][kLastMonth] > 0);
    Money paid = 0;
    // The last month with a payment becomes paid_off_month, and months are counted inclusively
    // from the schedule's first month: payments from month 3 to month 14 give 12 months.
    for (int month = first; month <= kLastMonth; ++month) {
      paid += results->PaymentSchedule[row][month];
      if (results->PaymentSchedule[row][month] > 0) payoff.paid_off_month = month;
    }
    payoff.months = payoff.paid_off_month - first + 1;
    // Interest is everything paid less the starting balance, and PaidFigure keeps it from going
    // below zero: 1,250.00 paid on a 1,000.00 balance gives 250.00.
    payoff.interest = PaidFigure(paid - plan.Creditors[row].Balance);
    payoff.minimum_only_months = series.months[row];
    payoffs.push_back(payoff);
  }
  return payoffs;
}

std::string PayoffTable(const std::string& file_name, const Plan& plan,
                        const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs) {
  std::string text = file_name + ": " + StrategyNameOf(plan.PayoffStrategy) + ", pledge $" +
                     AmountText(plan.PledgeMoney) + " a month, Plan " +
                     std::to_string(plan.LiquidationPlan) + " from " +
                     calendar.LongName(plan.StartMonth) + "\n\n" + kHeading;
  const int month_limit = ScheduledMonths(plan);
  for (std::size_t i = 0; i < payoffs.size(); ++i) {
    text += PayoffRow(static_cast<int>(i) + 1, payoffs[i], calendar, month_limit);
  }
  return text;
}

std::string PayoffCsv(const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs) {
  std::string csv =
      CsvLine({"creditor", "months", "paid off", "interest paid", "minimum-only months"});
  for (const CreditorPayoff& payoff : payoffs) {
    // Only paid-off creditors fill the months, paid-off and interest fields. The minimum-only
    // field depends on its own test.
    const bool known = payoff.paid_off;
    csv += CsvLine({payoff.name, known ? std::to_string(payoff.months) : "",
                    known ? calendar.IsoName(payoff.paid_off_month) : "",
                    known ? CsvAmount(payoff.interest) : "",
                    MinimumOnlyKnown(payoff) ? std::to_string(payoff.minimum_only_months) : ""});
  }
  return csv;
}
