/*
 * Builds the strategy comparison's readable table and its CSV from a list of StrategyOutcome rows.
 * ComparisonTable writes the plan line, then a heading whose name column widens to the longest row
 * name, then one TableRow per outcome (best mark, name, OutcomeFigures, PayoffOrderText), then
 * ComparisonNotes after a blank line. OutcomeFigures and the heading constants are shared, so a
 * window that lays each row out in two lines stays in line with this table. An undetermined row
 * shows "> limit" months and the undetermined figure in the table, and empty fields in the CSV.
 */
#include "answers/comparison_output.h"

#include <algorithm>

#include "answers/csv.h"
#include "answers/output_text.h"
#include "engine/normal_profile.h"
#include "plan/money.h"
#include "platform/text/real_text.h"
#include "reports/report_fields.h"

namespace {

// kOutcomeNameHeading is the three-character mark prefix followed by this width, so a window using
// that heading lines up only while no row name is longer than 30.
constexpr int kNameWidth = 30;  // at least; a longer row name widens the column
constexpr int kMonthsWidth = 8;
constexpr int kDebtFreeWidth = 9;
constexpr int kFigureWidth = 13;  // as wide as a FormatAmount text

// An amount in its column as the results screen shows it: starred when too wide for it.
std::string Figure(Money value) { return FigureInField(FormatAmount(value), kFigureWidth); }

// The separator goes only between names, so an empty list gives an empty text and one name comes
// back alone.
std::string Joined(const std::vector<std::string>& names, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i > 0 ? separator : "") + names[i];
  return text;
}

// Starts at 30 and takes the size of any longer row name, so every name fits whole and the figure
// columns after it stay in line.
int NameWidth(const std::vector<StrategyOutcome>& outcomes) {
  int width = kNameWidth;
  for (const StrategyOutcome& outcome : outcomes) {
    width = std::max(width, static_cast<int>(outcome.name.size()));
  }
  return width;
}

std::string TableRow(const StrategyOutcome& outcome, int name_width, const DebtPlan& plan,
                     const PlanCalendar& calendar) {
  // A best row starts with "*  " and any other row with three blanks, so marked and unmarked rows
  // line up under the heading's three leading blanks.
  std::string row = outcome.best ? "*  " : "   ";
  row += LeftAligned(outcome.name, name_width);
  return row + OutcomeFigures(outcome, plan, calendar) + "  " + PayoffOrderText(outcome) + "\n";
}

std::string PlanLine(const std::string& file_name, const DebtPlan& plan,
                     const PlanCalendar& calendar) {
  // Sums every debt's starting balance. For example, three debts of 1,000, 2,500 and 500 read "3
  // creditors owing $4,000.00".
  Money owed = 0;
  for (const Debt& debt : plan.debts) owed += debt.balance;
  const int count = plan.Debts();
  return file_name + ": " + std::to_string(count) +
         (count == 1 ? " creditor" : " creditors") + " owing $" + AmountText(owed) + ", Plan " +
         std::to_string(plan.liquidation_plan) + " from " + calendar.LongName(plan.start_month) +
         ", pledge money $" + AmountText(plan.pledge) + " a month\n";
}

// What an undetermined row leaves owing, and for a strategy the pledge that would finish.
std::string UnfinishedNote(const StrategyOutcome& outcome, const DebtPlan& plan,
                           const PlanCalendar& calendar) {
  std::string note = outcome.name + ": $" + AmountText(outcome.owed_at_end) +
                     " still owed after " + calendar.LongName(outcome.last_month);
  // The minimum-only row has no pledge to search for, so its note ends here.
  if (!outcome.is_strategy) return note + "\n";
  // An unreachable goal means no pledge up to plan.largest_pledge pays everything off within the
  // plan's months.
  if (!outcome.finishing.reachable) {
    return note + "; no pledge up to $" + AmountText(plan.largest_pledge) + " finishes by then\n";
  }
  return note + "; a pledge of $" + AmountText(outcome.finishing.pledge) +
         " a month would finish by then\n";
}

}  // namespace

const char* const kOutcomeNameHeading = "   Strategy                      ";
const char* const kOutcomeFiguresHeading =
    "  Months  Debt free  Interest paid     Total paid        Savings";
const char* const kPayoffOrderHeading = "  Payoff order";

std::string OutcomeFigures(const StrategyOutcome& outcome, const DebtPlan& plan,
                           const PlanCalendar& calendar) {
  // One shared text fills every unknown amount, so undetermined rows keep the same column widths
  // as finished ones.
  const std::string undetermined(kUndeterminedFigure);
  std::string figures;
  if (outcome.undetermined) {
    // The strategies' figures end with the plan's months; minimum payments are followed further.
    const int limit = outcome.is_strategy ? plan.months : static_cast<int>(kUndeterminedMonths);
    // A strategy row stopped at 72 months reads "> 72", right-aligned in 8 columns. The debt-free
    // column is left blank, so interest and total stay under their headings.
    figures = platform::RightAligned("> " + std::to_string(limit), kMonthsWidth) + "  " +
              std::string(kDebtFreeWidth, ' ') + "  " + undetermined + "  " + undetermined;
  } else {
    figures = platform::RightAligned(std::to_string(outcome.months), kMonthsWidth) + "  " +
              LeftAligned(calendar.ShortName(outcome.debt_free_month), kDebtFreeWidth) + "  " +
              Figure(outcome.interest) + "  " + Figure(outcome.paid);
  }
  // Savings are tested separately because a finished strategy row can still have undetermined
  // savings when the minimum-only total it is measured against is unknown.
  return figures + "  " + (outcome.savings_undetermined ? undetermined : Figure(outcome.savings));
}

std::string PayoffOrderText(const StrategyOutcome& outcome) {
  std::string text = Joined(outcome.payoff_order, " > ");
  // Debts still owing follow the paid-off names as a count. For example, names A and B with one
  // unpaid give "A > B > (1 still owing)", and no names with two unpaid give "(2 still owing)".
  if (outcome.unpaid > 0) {
    text += (text.empty() ? "" : " > ") + std::string("(") + std::to_string(outcome.unpaid) +
            " still owing)";
  }
  return text;
}

std::string ComparisonNotes(const std::vector<StrategyOutcome>& outcomes, const DebtPlan& plan,
                            const PlanCalendar& calendar) {
  std::string notes;
  // Records whether any row carries the mark, so the legend line appears only when it explains
  // something.
  bool marked = false;
  for (const StrategyOutcome& outcome : outcomes) {
    if (outcome.undetermined) notes += UnfinishedNote(outcome, plan, calendar);
    marked = marked || outcome.best;
  }
  if (marked) notes += "* the least money paid\n";
  // MarkBest marks nothing when no strategy finishes, so this note tells the reader why the table
  // has no mark.
  if (!AnyStrategyFinishes(outcomes)) {
    notes += "No strategy finishes within the plan's " + MonthsText(plan.months) +
             ", so no row is marked\n";
  }
  return notes;
}

std::string ComparisonTable(const std::string& file_name, const DebtPlan& plan,
                            const PlanCalendar& calendar,
                            const std::vector<StrategyOutcome>& outcomes) {
  const int name_width = NameWidth(outcomes);
  // The heading labels the name column with LeftAligned rather than kOutcomeNameHeading, so it
  // widens along with NameWidth for long names.
  std::string text = PlanLine(file_name, plan, calendar) + "\n" + "   " +
                     LeftAligned("Strategy", name_width) + kOutcomeFiguresHeading +
                     kPayoffOrderHeading + "\n";
  for (const StrategyOutcome& outcome : outcomes) {
    text += TableRow(outcome, name_width, plan, calendar);
  }
  const std::string notes = ComparisonNotes(outcomes, plan, calendar);
  return notes.empty() ? text : text + "\n" + notes;
}

std::string ComparisonCsv(const std::vector<StrategyOutcome>& outcomes,
                          const PlanCalendar& calendar) {
  std::string csv = CsvLine({"strategy", "months", "debt free", "interest paid", "total paid",
                             "savings", "payoff order", "best"});
  for (const StrategyOutcome& outcome : outcomes) {
    // An undetermined row leaves months, debt-free month, interest and total empty. Savings follow
    // their own flag, and the payoff order is always written.
    const bool known = !outcome.undetermined;
    csv += CsvLine({outcome.name, known ? std::to_string(outcome.months) : "",
                    known ? calendar.IsoName(outcome.debt_free_month) : "",
                    known ? CsvAmount(outcome.interest) : "", known ? CsvAmount(outcome.paid) : "",
                    outcome.savings_undetermined ? "" : CsvAmount(outcome.savings),
                    PayoffOrderText(outcome), outcome.best ? "yes" : ""});
  }
  return csv;
}
