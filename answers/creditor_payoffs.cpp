/*
 * Turns one run of the plan into a row per creditor and writes those rows as a table or as CSV.
 * PayoffsOf computes the results on a copy of the plan and reads each debt's payments and final
 * balance from the PayoffRun. It adds that debt's minimum-only months from the series, then orders
 * the rows with InOrderPaid. PayoffColumnsOf sizes the name column by display columns and carries
 * the baseline, which PayoffHeading and PayoffRow both use, so the minimum-only figures sit under
 * a label that may carry the fixed-payments note.
 */
#include "answers/creditor_payoffs.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "answers/baseline_label.h"
#include "answers/csv.h"
#include "answers/output_text.h"
#include "answers/plan_results.h"
#include "answers/strategy_names.h"
#include "engine/minimum_only_series.h"
#include "engine/normal_profile.h"
#include "platform/text/real_text.h"
#include "reports/report_fields.h"

namespace {

const char* const kHeadingAfterName = "  Months  Paid off   Interest paid  ";
const char* const kMinimumMonthsLabel = "Minimum-only months";
constexpr int kNameWidth = 12;
constexpr int kMonthsWidth = 8;
constexpr int kPaidOffWidth = 9;
// 21 is the two blanks that end kHeadingAfterName plus the 19-character label, so each row's
// figure right-aligns with the label's last character.
constexpr int kMinimumMonthsWidth = 21;  // with the baseline's note, as wide as its label

bool MinimumOnlyKnown(const CreditorPayoff& payoff) {
  // A count above kUndeterminedMonths means the series ran out before this debt was paid.
  return payoff.minimum_only_months <= kUndeterminedMonths;
}

std::string MinimumMonthsLabel(Baseline baseline) {
  return kMinimumMonthsLabel + BaselineNote(baseline);
}

// Debts still owed after the plan's months sort after every debt paid off.
std::tuple<bool, int, int> OrderPaid(const CreditorPayoff& payoff) {
  // Rows sort by these tuples. A debt paid in month 5 with priority 3 gives (false, 5, 3), and an
  // unpaid debt with priority 1 gives (true, 0, 1), which sorts after every paid one. Unpaid debts
  // share month 0, so only priority separates them.
  return {!payoff.paid_off, payoff.paid_off ? payoff.paid_off_month : 0, payoff.priority};
}

}  // namespace

PayoffColumns PayoffColumnsOf(const std::vector<CreditorPayoff>& payoffs, Baseline baseline) {
  PayoffColumns columns{kNameWidth, baseline};
  for (const CreditorPayoff& payoff : payoffs) {
    columns.name_width = std::max(columns.name_width, ColumnsOf(payoff.name));
  }
  return columns;
}

std::string PayoffHeading(const PayoffColumns& columns) {
  return "    " + PaddedToColumns("Creditor", columns.name_width) + kHeadingAfterName +
         MinimumMonthsLabel(columns.baseline) + "\n";
}

std::string PayoffRow(const CreditorPayoff& payoff, const PlanCalendar& calendar, int month_limit,
                      const PayoffColumns& columns) {
  // The column grows by the baseline note's length. The fixed note " (fixed payments)" has 17
  // characters, so the width becomes 21 - 19 + 36 = 38, which keeps the figure under the longer
  // heading.
  const int minimum_months_width =
      kMinimumMonthsWidth - static_cast<int>(std::string_view(kMinimumMonthsLabel).size()) +
      static_cast<int>(MinimumMonthsLabel(columns.baseline).size());
  // The priority is right-aligned in two columns, followed by ". ", so priorities 1 to 99 keep
  // names aligned.
  std::string row = platform::RightAligned(std::to_string(payoff.priority), 2) + ". " +
                    PaddedToColumns(payoff.name, columns.name_width);
  if (payoff.paid_off) {
    row += platform::RightAligned(std::to_string(payoff.months), kMonthsWidth) + "  " +
           LeftAligned(calendar.ShortName(payoff.paid_off_month), kPaidOffWidth) + "  " +
           FormatAmount(payoff.interest);
  } else {
    // A debt still owing has no payoff month or interest, so it shows "> month_limit", a blank
    // paid-off column and the undetermined figure.
    row += platform::RightAligned("> " + std::to_string(month_limit), kMonthsWidth) + "  " +
           std::string(kPaidOffWidth, ' ') + "  " + std::string(kUndeterminedFigure);
  }
  const std::string minimum = MinimumOnlyKnown(payoff)
                                  ? std::to_string(payoff.minimum_only_months)
                                  : "> " + std::to_string(static_cast<int>(kUndeterminedMonths));
  return row + platform::RightAligned(minimum, minimum_months_width) + "\n";
}

std::vector<CreditorPayoff> PayoffsOf(const DebtPlan& entered) {
  // ComputeResults sorts the plan's debts into priority order, so it works on a copy. After it
  // runs, `place` indexes the sorted debts, the run's arrays and the series alike.
  DebtPlan plan = entered;
  PayoffRun run;
  ComputeResults(plan, run);
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan);
  const int first = run.first_month;
  std::vector<CreditorPayoff> payoffs;
  for (int place = 0; place < run.Debts(); ++place) {
    const std::vector<Money>& payments = run.payments[place];
    CreditorPayoff payoff;
    payoff.priority = place + 1;
    payoff.name = DisplayName(plan.debts[place].name);
    // The debt counts as paid off when its balance at the run's last month is no longer positive.
    payoff.paid_off = !(run.balances[place][run.last_month] > 0);
    Money paid = 0;
    // paid_off_month ends as the last month with any payment, and `paid` as everything paid toward
    // the debt.
    for (int month = first; month <= run.last_month; ++month) {
      paid += payments[month];
      if (payments[month] > 0) payoff.paid_off_month = month;
    }
    payoff.months = payoff.paid_off_month - first + 1;
    // Interest is total paid less the starting balance, kept from going below zero. For example,
    // 1,080 paid on a balance of 1,000 gives 80.
    payoff.interest = PaidFigure(paid - plan.debts[place].balance);
    payoff.minimum_only_months = series.months[place];
    payoffs.push_back(payoff);
  }
  return InOrderPaid(payoffs);
}

std::vector<CreditorPayoff> InOrderPaid(std::vector<CreditorPayoff> payoffs) {
  // Priorities are distinct (place + 1), so the tuple comparison breaks every tie and an unstable
  // sort still gives one order.
  std::sort(payoffs.begin(), payoffs.end(), [](const CreditorPayoff& a, const CreditorPayoff& b) {
    return OrderPaid(a) < OrderPaid(b);
  });
  return payoffs;
}

std::string PayoffTable(const std::string& file_name, const DebtPlan& plan,
                        const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs,
                        Baseline baseline) {
  std::string text = file_name + ": " + StrategyNameOf(plan.strategy) + ", pledge $" +
                     AmountText(plan.pledge) + " a month, Plan " +
                     std::to_string(plan.liquidation_plan) + " from " +
                     calendar.LongName(plan.start_month) + "\n\n";
  const PayoffColumns columns = PayoffColumnsOf(payoffs, baseline);
  text += PayoffHeading(columns);
  for (const CreditorPayoff& payoff : payoffs) {
    text += PayoffRow(payoff, calendar, plan.months, columns);
  }
  return text;
}

std::string PayoffCsv(const PlanCalendar& calendar, const std::vector<CreditorPayoff>& payoffs,
                      Baseline baseline) {
  std::string csv = CsvLine({"priority", "creditor", "months", "paid off", "interest paid",
                             "minimum-only months" + BaselineNote(baseline)});
  for (const CreditorPayoff& payoff : payoffs) {
    // Months, payoff month and interest are known only for a debt paid off within the plan. The
    // minimum-only months depend only on the series.
    const bool known = payoff.paid_off;
    csv += CsvLine({std::to_string(payoff.priority), payoff.name,
                    known ? std::to_string(payoff.months) : "",
                    known ? calendar.IsoName(payoff.paid_off_month) : "",
                    known ? CsvAmount(payoff.interest) : "",
                    MinimumOnlyKnown(payoff) ? std::to_string(payoff.minimum_only_months) : ""});
  }
  return csv;
}
