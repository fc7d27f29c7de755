#include "cli/pledge_goals.h"

#include <algorithm>
#include <memory>

#include "cli/command_plan.h"
#include "cli/csv.h"
#include "cli/output_text.h"
#include "cli/strategy_names.h"
#include "engine/accelerated_plan.h"
#include "platform/real_text.h"
#include "reports/report_fields.h"

namespace {

const char* const kHeading =
    "   Strategy                             Pledge  Months  Debt free  Interest paid\n";
constexpr int kNameWidth = 30;
constexpr int kFigureWidth = 13;  // as wide as a FormatAmount text
constexpr int kMonthsWidth = 8;
constexpr int kDebtFreeWidth = 9;

std::string GoalRow(const StrategyGoal& row, const PlanCalendar& calendar) {
  std::string text = "   " + LeftAligned(row.strategy, kNameWidth);
  if (!row.goal.reachable) {
    return text + platform::RightAligned("out of reach", kFigureWidth) + "\n";
  }
  return text + FormatAmount(row.goal.pledge) +
         platform::RightAligned(std::to_string(row.goal.months), kMonthsWidth) + "  " +
         LeftAligned(calendar.ShortName(row.goal.debt_free_month), kDebtFreeWidth) + "  " +
         FormatAmount(row.goal.interest) + "\n";
}

}  // namespace

int GoalMonthsWithin(const Plan& plan, int months) {
  return std::min(months, ScheduledMonths(plan));
}

std::vector<StrategyGoal> GoalsFor(const Plan& plan, int months, bool all_strategies) {
  const auto results = std::make_unique<Results>();
  std::vector<StrategyGoal> goals;
  for (const StrategyName& strategy : kStrategyNames) {
    if (!all_strategies && strategy.code != plan.PayoffStrategy) continue;
    Plan trial = plan;
    trial.PayoffStrategy = strategy.code;
    StrategyGoal goal{strategy.name, SmallestPledgeFinishingWithin(trial, months, *results)};
    // As compare shows them: never debt free before the plan starts, never less than nothing paid.
    goal.goal.debt_free_month = std::max<int>(goal.goal.debt_free_month, plan.StartMonth);
    goal.goal.interest = PaidFigure(goal.goal.interest);
    goals.push_back(goal);
  }
  return goals;
}

std::string GoalTable(const std::string& file_name, const Plan& plan, int months,
                      const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals) {
  std::string text = file_name + ": the least pledge money that pays every debt off within " +
                     MonthsText(GoalMonthsWithin(plan, months)) + ", Plan " +
                     std::to_string(plan.LiquidationPlan) + " from " +
                     calendar.LongName(plan.StartMonth) + "\n\n" + kHeading;
  bool out_of_reach = false;
  for (const StrategyGoal& row : goals) {
    text += GoalRow(row, calendar);
    out_of_reach = out_of_reach || !row.goal.reachable;
  }
  if (out_of_reach) text += "\nout of reach: not even $99,999.99 a month finishes in time\n";
  return text;
}

std::string GoalCsv(const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals) {
  std::string csv = CsvLine({"strategy", "pledge", "months", "interest paid", "debt free"});
  for (const StrategyGoal& row : goals) {
    const bool known = row.goal.reachable;
    csv += CsvLine({row.strategy, known ? CsvAmount(row.goal.pledge) : "",
                    known ? std::to_string(row.goal.months) : "",
                    known ? CsvAmount(row.goal.interest) : "",
                    known ? calendar.IsoName(row.goal.debt_free_month) : ""});
  }
  return csv;
}
