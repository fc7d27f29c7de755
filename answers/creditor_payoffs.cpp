#include "answers/creditor_payoffs.h"


#include "answers/csv.h"
#include "answers/output_text.h"
#include "answers/plan_results.h"
#include "answers/strategy_names.h"
#include "engine/minimum_only_series.h"
#include "engine/normal_profile.h"
#include "platform/real_text.h"
#include "reports/report_fields.h"

namespace {

constexpr int kNameWidth = 12;
constexpr int kMonthsWidth = 8;
constexpr int kPaidOffWidth = 9;
constexpr int kMinimumMonthsWidth = 21;

bool MinimumOnlyKnown(const CreditorPayoff& payoff) {
  return payoff.minimum_only_months <= kUndeterminedMonths;
}

}  // namespace

const char* const kPayoffHeading =
    "    Creditor      Months  Paid off   Interest paid  Minimum-only months\n";

std::string PayoffRow(int priority, const CreditorPayoff& payoff, const PlanCalendar& calendar,
                      int month_limit) {
  std::string row = platform::RightAligned(std::to_string(priority), 2) + ". " +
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
  return row + platform::RightAligned(minimum, kMinimumMonthsWidth) + "\n";
}

std::vector<CreditorPayoff> PayoffsOf(const DebtPlan& entered) {
  DebtPlan plan = entered;
  PayoffRun run;
  ComputeResults(plan, run);
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan);
  const int first = run.first_month;
  std::vector<CreditorPayoff> payoffs;
  for (int place = 0; place < run.Debts(); ++place) {
    const std::vector<Money>& payments = run.payments[place];
    CreditorPayoff payoff;
    payoff.name = DisplayName(plan.debts[place].name);
    payoff.paid_off = !(run.balances[place][run.last_month] > 0);
    Money paid = 0;
    for (int month = first; month <= run.last_month; ++month) {
      paid += payments[month];
      if (payments[month] > 0) payoff.paid_off_month = month;
    }
    payoff.months = payoff.paid_off_month - first + 1;
    payoff.interest = paid - plan.debts[place].balance;
    payoff.minimum_only_months = series.months[place];
    payoffs.push_back(payoff);
  }
  return payoffs;
}

std::string PayoffTable(const std::string& file_name, const DebtPlan& plan,
                        const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs) {
  std::string text = file_name + ": " + StrategyNameOf(plan.strategy) + ", pledge $" +
                     AmountText(plan.pledge) + " a month, Plan " +
                     std::to_string(plan.liquidation_plan) + " from " +
                     calendar.LongName(plan.start_month) + "\n\n" + kPayoffHeading;
  const int month_limit = plan.months;
  for (std::size_t i = 0; i < payoffs.size(); ++i) {
    text += PayoffRow(static_cast<int>(i) + 1, payoffs[i], calendar, month_limit);
  }
  return text;
}

std::string PayoffCsv(const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs) {
  std::string csv =
      CsvLine({"creditor", "months", "paid off", "interest paid", "minimum-only months"});
  for (const CreditorPayoff& payoff : payoffs) {
    const bool known = payoff.paid_off;
    csv += CsvLine({payoff.name, known ? std::to_string(payoff.months) : "",
                    known ? calendar.IsoName(payoff.paid_off_month) : "",
                    known ? CsvAmount(payoff.interest) : "",
                    MinimumOnlyKnown(payoff) ? std::to_string(payoff.minimum_only_months) : ""});
  }
  return csv;
}
