#include "cli/comparison_output.h"

#include "cli/csv.h"
#include "cli/output_text.h"
#include "engine/normal_profile.h"
#include "platform/real_text.h"
#include "reports/report_fields.h"

namespace {

const char* const kHeading =
    "   Strategy                         Months  Interest paid     Total paid        Savings  "
    "Payoff order\n";
const char* const kUndetermined = " Undetermined";  // as wide as a FormatAmount text
constexpr int kNameWidth = 30;
constexpr int kMonthsWidth = 8;

std::string Joined(const std::vector<std::string>& names, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i > 0 ? separator : "") + names[i];
  return text;
}

std::string PayoffOrderText(const StrategyOutcome& outcome) {
  std::string text = Joined(outcome.payoff_order, " > ");
  if (outcome.unpaid > 0) {
    text += (text.empty() ? "" : " > ") + std::string("(") + std::to_string(outcome.unpaid) +
            " still owing)";
  }
  return text;
}

std::string TableRow(const StrategyOutcome& outcome, const std::string& months_limit) {
  std::string row = outcome.best ? "*  " : "   ";
  row += LeftAligned(outcome.name, kNameWidth);
  if (outcome.undetermined) {
    row += platform::RightAligned(months_limit, kMonthsWidth);
    row += "  " + std::string(kUndetermined) + "  " + kUndetermined + "  " + kUndetermined;
  } else {
    row += platform::RightAligned(std::to_string(outcome.months), kMonthsWidth);
    row += "  " + FormatAmount(outcome.interest) + "  " + FormatAmount(outcome.paid) + "  " +
           FormatAmount(outcome.savings);
  }
  return row + "  " + PayoffOrderText(outcome) + "\n";
}

std::string PlanLine(const std::string& file_name, const Plan& plan, const PlanCalendar& calendar) {
  Money owed = 0;
  for (int row = 1; row <= plan.CreditorCount; ++row) owed += plan.Creditors[row].Balance;
  const int count = plan.CreditorCount;
  return file_name + ": " + std::to_string(count) +
         (count == 1 ? " creditor" : " creditors") + " owing $" + AmountText(owed) + ", Plan " +
         std::to_string(plan.LiquidationPlan) + " from " + calendar.LongName(plan.StartMonth) +
         ", pledge money $" + AmountText(plan.PledgeMoney) + " a month\n";
}

}  // namespace

std::string ComparisonTable(const std::string& file_name, const Plan& plan,
                            const PlanCalendar& calendar,
                            const std::vector<StrategyOutcome>& outcomes) {
  std::string text = PlanLine(file_name, plan, calendar) + "\n" + kHeading;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    // The strategies' figures end with month 72; minimum payments are followed further.
    const bool minimum_only = i + 1 == outcomes.size();
    const int limit =
        minimum_only ? static_cast<int>(kUndeterminedMonths) : kLastMonth - plan.StartMonth + 1;
    text += TableRow(outcomes[i], "> " + std::to_string(limit));
  }
  for (const StrategyOutcome& outcome : outcomes) {
    if (outcome.best) return text + "\n* the least money paid\n";
  }
  return text;
}

std::string ComparisonCsv(const std::vector<StrategyOutcome>& outcomes) {
  std::string csv = CsvLine(
      {"strategy", "months", "interest paid", "total paid", "savings", "payoff order", "best"});
  for (const StrategyOutcome& outcome : outcomes) {
    const bool known = !outcome.undetermined;
    csv += CsvLine({outcome.name, known ? std::to_string(outcome.months) : "",
                    known ? CsvAmount(outcome.interest) : "", known ? CsvAmount(outcome.paid) : "",
                    known ? CsvAmount(outcome.savings) : "", PayoffOrderText(outcome),
                    outcome.best ? "yes" : ""});
  }
  return csv;
}
