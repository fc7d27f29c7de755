/*
 * Formats the strategy comparison as a fixed-width text table or as CSV. ComparisonTable opens
 * with a summary line about the plan and sizes the name column to the longest row name. It writes
 * one row per outcome, then adds notes for rows that never finish, for the best mark, and for the
 * case where no strategy finishes. ComparisonCsv writes the same outcomes with empty fields where
 * figures are undetermined. Both keep the outcomes in the order given.
 */
#include "cli/comparison_output.h"

#include <algorithm>

#include "cli/csv.h"
#include "cli/output_text.h"
#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"
#include "plan/money.h"
#include "platform/real_text.h"
#include "reports/report_fields.h"

namespace {

// The heading after the name column's label and its blanks.
const char* const kHeadingAfterName =
    "  Months  Debt free  Interest paid     Total paid        Savings  Payoff order\n";
constexpr int kNameWidth = 30;  // at least; a longer row name widens the column
constexpr int kMonthsWidth = 8;
constexpr int kDebtFreeWidth = 9;
constexpr int kFigureWidth = 13;  // as wide as a FormatAmount text

// An amount in its column as the results screen shows it: starred when too wide for it, as the
// savings against minimum payments that never catch up can be.
std::string Figure(Money value) { return FigureInField(FormatAmount(value), kFigureWidth); }

// The separator goes only between names: {"A","B","C"} with " > " gives "A > B > C", one name
// gives just that name, and no names give "".
std::string Joined(const std::vector<std::string>& names, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i > 0 ? separator : "") + names[i];
  return text;
}

// Debts still owing are counted after the paid ones. Paid A and B with three unpaid give "A > B >
// (3 still owing)"; with nothing paid the text is "(3 still owing)" alone.
std::string PayoffOrderText(const StrategyOutcome& outcome) {
  std::string text = Joined(outcome.payoff_order, " > ");
  if (outcome.unpaid > 0) {
    text += (text.empty() ? "" : " > ") + std::string("(") + std::to_string(outcome.unpaid) +
            " still owing)";
  }
  return text;
}

// The column is never narrower than kNameWidth: names of 12 and 41 bytes give 41, and an empty
// list gives 30.
int NameWidth(const std::vector<StrategyOutcome>& outcomes) {
  int width = kNameWidth;
  for (const StrategyOutcome& outcome : outcomes) {
    width = std::max(width, static_cast<int>(outcome.name.size()));
  }
  return width;
}

std::string TableRow(const StrategyOutcome& outcome, int name_width,
                     const std::string& months_limit, const PlanCalendar& calendar) {
  const std::string undetermined(kUndeterminedFigure);
  // The three-character prefix matches the three blanks written before "Strategy" in the heading,
  // which keeps the columns aligned.
  std::string row = outcome.best ? "*  " : "   ";
  row += LeftAligned(outcome.name, name_width);
  // An undetermined row shows "> limit" instead of its months, leaves the debt-free column blank,
  // and puts kUndeterminedFigure in interest and total paid. Savings carry their own flag, so they
  // may still show a figure.
  if (outcome.undetermined) {
    row += platform::RightAligned(months_limit, kMonthsWidth) + "  " +
           std::string(kDebtFreeWidth, ' ');
    row += "  " + undetermined + "  " + undetermined;
  } else {
    row += platform::RightAligned(std::to_string(outcome.months), kMonthsWidth) + "  " +
           LeftAligned(calendar.ShortName(outcome.debt_free_month), kDebtFreeWidth);
    row += "  " + Figure(outcome.interest) + "  " + Figure(outcome.paid);
  }
  row += "  " + (outcome.savings_undetermined ? undetermined : Figure(outcome.savings));
  return row + "  " + PayoffOrderText(outcome) + "\n";
}

std::string PlanLine(const std::string& file_name, const Plan& plan, const PlanCalendar& calendar) {
  Money owed = 0;
  // Creditor rows run from 1 to CreditorCount, so entry 0 of the table is not summed.
  for (int row = 1; row <= plan.CreditorCount; ++row) owed += plan.Creditors[row].Balance;
  const int count = plan.CreditorCount;
  return file_name + ": " + std::to_string(count) +
         (count == 1 ? " creditor" : " creditors") + " owing $" + AmountText(owed) + ", Plan " +
         std::to_string(plan.LiquidationPlan) + " from " + calendar.LongName(plan.StartMonth) +
         ", pledge money $" + AmountText(plan.PledgeMoney) + " a month\n";
}

// What an undetermined row leaves owing, and for a strategy the pledge that would finish.
std::string UnfinishedNote(const StrategyOutcome& outcome, const PlanCalendar& calendar) {
  std::string note = outcome.name + ": $" + AmountText(outcome.owed_at_end) +
                     " still owed after " + calendar.LongName(outcome.last_month);
  // Only strategy rows get a finishing pledge; the minimum-payments row ends with the amount still
  // owed.
  if (!outcome.is_strategy) return note + "\n";
  if (!outcome.finishing.reachable) return note + "; no pledge up to $99,999.99 finishes by then\n";
  return note + "; a pledge of $" + AmountText(outcome.finishing.pledge) +
         " a month would finish by then\n";
}

}  // namespace

std::string ComparisonTable(const std::string& file_name, const Plan& plan,
                            const PlanCalendar& calendar,
                            const std::vector<StrategyOutcome>& outcomes) {
  const int name_width = NameWidth(outcomes);
  std::string text = PlanLine(file_name, plan, calendar) + "\n" + "   " +
                     LeftAligned("Strategy", name_width) + kHeadingAfterName;
  for (const StrategyOutcome& outcome : outcomes) {
    // The strategies' figures end with month 72; minimum payments are followed further.
    const int limit =
        outcome.is_strategy ? ScheduledMonths(plan) : static_cast<int>(kUndeterminedMonths);
    text += TableRow(outcome, name_width, "> " + std::to_string(limit), calendar);
  }
  std::string notes;
  bool marked = false;
  // Notes are collected after all rows, so they follow the table in row order. `marked` records
  // whether any row carries the star, so the legend line appears only then.
  for (const StrategyOutcome& outcome : outcomes) {
    if (outcome.undetermined) notes += UnfinishedNote(outcome, calendar);
    marked = marked || outcome.best;
  }
  if (marked) notes += "* the least money paid\n";
  if (!AnyStrategyFinishes(outcomes)) {
    notes += "No strategy finishes within the plan's " + MonthsText(ScheduledMonths(plan)) +
             ", so no row is marked\n";
  }
  // Without notes the text ends right after the last row; with notes, one blank line separates
  // them from the table.
  return notes.empty() ? text : text + "\n" + notes;
}

std::string ComparisonCsv(const std::vector<StrategyOutcome>& outcomes,
                          const PlanCalendar& calendar) {
  std::string csv = CsvLine({"strategy", "months", "debt free", "interest paid", "total paid",
                             "savings", "payoff order", "best"});
  for (const StrategyOutcome& outcome : outcomes) {
    const bool known = !outcome.undetermined;
    csv += CsvLine({outcome.name, known ? std::to_string(outcome.months) : "",
                    known ? calendar.IsoName(outcome.debt_free_month) : "",
                    known ? CsvAmount(outcome.interest) : "", known ? CsvAmount(outcome.paid) : "",
                    outcome.savings_undetermined ? "" : CsvAmount(outcome.savings),
                    PayoffOrderText(outcome),
                    outcome.best ? "yes" : ""});
  }
  return csv;
}
