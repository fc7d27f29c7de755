/*
 * Finds, for each strategy, the smallest monthly pledge that clears every debt within a month
 * limit, and prints the results as a fixed-width table or as CSV. GoalsFor runs the search on a
 * copy of the plan for each strategy, handing the same PayoffRun to every search. GoalTable and
 * GoalCsv only format the rows that GoalsFor returns.
 */
#include "cli/pledge_goals.h"

#include <algorithm>

#include "answers/csv.h"
#include "answers/output_text.h"
#include "answers/plan_results.h"
#include "answers/strategy_names.h"
#include "platform/text/real_text.h"
#include "reports/report_fields.h"

namespace {

const char* const kHeading =
    "   Strategy                             Pledge  Months  Debt free  Interest paid\n";
constexpr int kNameWidth = 30;
constexpr int kFigureWidth = 13;  // as wide as a FormatAmount text
constexpr int kMonthsWidth = 8;
constexpr int kDebtFreeWidth = 9;

std::string GoalRow(const StrategyGoal& row, const PlanCalendar& calendar) {
  // The three leading spaces and the name width line each row up under kHeading.
  std::string text = "   " + LeftAligned(row.strategy, kNameWidth);
  // An unreachable goal shows only its name and "out of reach" in the pledge column.
  if (!row.goal.reachable) {
    return text + platform::RightAligned("out of reach", kFigureWidth) + "\n";
  }
  return text + FormatAmount(row.goal.pledge) +
         platform::RightAligned(std::to_string(row.goal.months), kMonthsWidth) + "  " +
         LeftAligned(calendar.ShortName(row.goal.debt_free_month), kDebtFreeWidth) + "  " +
         FormatAmount(row.goal.interest) + "\n";
}

}  // namespace

// A goal longer than the plan is cut to the plan's months: asking 120 of a 72-month plan gives 72.
int GoalMonthsWithin(const DebtPlan& plan, int months) { return std::min(months, plan.months); }

std::vector<StrategyGoal> GoalsFor(const DebtPlan& plan, int months, bool all_strategies) {
  PayoffRun run;
  std::vector<StrategyGoal> goals;
  // The built-in strategies come first, in table order. The plan's own order is added only when
  // the plan gives one.
  std::vector<StrategyName> strategies(std::begin(kStrategyNames), std::end(kStrategyNames));
  if (GivesCustomOrder(plan)) strategies.push_back(kCustomOrder);
  for (const StrategyName& strategy : strategies) {
    if (!all_strategies && strategy.code != plan.strategy) continue;
    // Each strategy works on its own copy, so the caller's plan keeps its strategy.
    DebtPlan trial = plan;
    trial.strategy = strategy.code;
    StrategyGoal goal{strategy.name, SmallestPledgeFinishingWithin(trial, months, run)};
    // As compare shows it: never less than nothing paid.
    goal.goal.interest = PaidFigure(goal.goal.interest);
    goals.push_back(goal);
  }
  return goals;
}

std::string GoalTable(const std::string& file_name, const DebtPlan& plan, int months,
                      const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals) {
  std::string text = file_name + ": the least pledge money that pays every debt off within " +
                     MonthsText(GoalMonthsWithin(plan, months)) + ", Plan " +
                     std::to_string(plan.liquidation_plan) + " from " +
                     calendar.LongName(plan.start_month) + "\n\n" + kHeading;
  bool out_of_reach = false;
  for (const StrategyGoal& row : goals) {
    text += GoalRow(row, calendar);
    // Remembers whether any row missed, so the note below appears only once, whatever the number
    // of such rows.
    out_of_reach = out_of_reach || !row.goal.reachable;
  }
  if (out_of_reach) {
    text += "\nout of reach: not even $" + AmountText(plan.largest_pledge) +
            " a month finishes in time\n";
  }
  return text;
}

std::string GoalCsv(const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals) {
  std::string csv = CsvLine({"strategy", "pledge", "months", "interest paid", "debt free"});
  for (const StrategyGoal& row : goals) {
    // Unreachable rows keep the strategy name but leave every figure field empty, so the columns
    // still line up in a spreadsheet.
    const bool known = row.goal.reachable;
    csv += CsvLine({row.strategy, known ? CsvAmount(row.goal.pledge) : "",
                    known ? std::to_string(row.goal.months) : "",
                    known ? CsvAmount(row.goal.interest) : "",
                    known ? calendar.IsoName(row.goal.debt_free_month) : ""});
  }
  return csv;
}
