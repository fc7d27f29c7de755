#include "cli/creditor_payoffs.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>

#include "cli/baseline_label.h"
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

const char* const kHeading = "    Creditor      Months  Paid off   Interest paid  ";
const char* const kMinimumMonthsLabel = "Minimum-only months";
constexpr int kNameWidth = 12;
constexpr int kMonthsWidth = 8;
constexpr int kPaidOffWidth = 9;
constexpr int kMinimumMonthsWidth = 21;  // with the baseline's note, as wide as its label

bool MinimumOnlyKnown(const CreditorPayoff& payoff) {
  return payoff.minimum_only_months <= kUndeterminedMonths;
}

std::string PayoffRow(const CreditorPayoff& payoff, const PlanCalendar& calendar,
                      int month_limit, int minimum_months_width) {
  std::string row = platform::RightAligned(std::to_string(payoff.priority), 2) + ". " +
                    PaddedToColumns(payoff.name, kNameWidth);
  if (payoff.paid_off) {
    row += platform::RightAligned(std::to_string(payoff.months), kMonthsWidth) + "  " +
           LeftAligned(calendar.ShortName(payoff.paid_off_month), kPaidOffWidth) + "  " +
           FormatAmount(payoff.interest);
  } else {
    row += platform::RightAligned("> " + std::to_string(month_limit), kMonthsWidth) + "  " +
           std::string(kPaidOffWidth, ' ') + "  " + std::string(kUndeterminedFigure);
  }
  const std::string minimum = MinimumOnlyKnown(payoff)
                                  ? std::to_string(payoff.minimum_only_months)
                                  : "> " + std::to_string(static_cast<int>(kUndeterminedMonths));
  return row + platform::RightAligned(minimum, minimum_months_width) + "\n";
}

// Debts still owed after the plan's months sort after every debt paid off.
std::tuple<bool, int, int> OrderPaid(const CreditorPayoff& payoff) {
  return {!payoff.paid_off, payoff.paid_off ? payoff.paid_off_month : 0, payoff.priority};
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
    payoff.priority = row;
    payoff.name = DisplayName(plan.Creditors[row].CreditorName.View());
    payoff.paid_off = !(results->BalanceSchedule[row][kLastMonth] > 0);
    Money paid = 0;
    for (int month = first; month <= kLastMonth; ++month) {
      paid += results->PaymentSchedule[row][month];
      if (results->PaymentSchedule[row][month] > 0) payoff.paid_off_month = month;
    }
    payoff.months = payoff.paid_off_month - first + 1;
    payoff.interest = paid - plan.Creditors[row].Balance;
    payoff.minimum_only_months = series.months[row];
    payoffs.push_back(payoff);
  }
  return InOrderPaid(payoffs);
}

std::vector<CreditorPayoff> InOrderPaid(std::vector<CreditorPayoff> payoffs) {
  std::sort(payoffs.begin(), payoffs.end(), [](const CreditorPayoff& a, const CreditorPayoff& b) {
    return OrderPaid(a) < OrderPaid(b);
  });
  return payoffs;
}

std::string PayoffTable(const std::string& file_name, const Plan& plan,
                        const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs,
                        Baseline baseline) {
  const std::string minimum_label = kMinimumMonthsLabel + BaselineNote(baseline);
  const int minimum_months_width =
      kMinimumMonthsWidth - static_cast<int>(std::string_view(kMinimumMonthsLabel).size()) +
      static_cast<int>(minimum_label.size());
  std::string text = file_name + ": " + StrategyNameOf(plan.PayoffStrategy) + ", pledge $" +
                     AmountText(plan.PledgeMoney) + " a month, Plan " +
                     std::to_string(plan.LiquidationPlan) + " from " +
                     calendar.LongName(plan.StartMonth) + "\n\n" + kHeading + minimum_label +
                     "\n";
  const int month_limit = ScheduledMonths(plan);
  for (const CreditorPayoff& payoff : payoffs) {
    text += PayoffRow(payoff, calendar, month_limit, minimum_months_width);
  }
  return text;
}

std::string PayoffCsv(const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs,
                      Baseline baseline) {
  std::string csv = CsvLine({"priority", "creditor", "months", "paid off", "interest paid",
                             "minimum-only months" + BaselineNote(baseline)});
  for (const CreditorPayoff& payoff : payoffs) {
    const bool known = payoff.paid_off;
    csv += CsvLine({std::to_string(payoff.priority), payoff.name,
                    known ? std::to_string(payoff.months) : "",
                    known ? calendar.IsoName(payoff.paid_off_month) : "",
                    known ? CsvAmount(payoff.interest) : "",
                    MinimumOnlyKnown(payoff) ? std::to_string(payoff.minimum_only_months) : ""});
  }
  return csv;
}
