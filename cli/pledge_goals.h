// `goal`: for each strategy, the least pledge money that pays every debt off within the months
// the user names, and what the plan then comes to.
#pragma once

#include <string>
#include <vector>

#include "answers/plan_calendar.h"
#include "engine/pledge_goal.h"
#include "plan/debt_plan.h"

struct StrategyGoal {
  std::string strategy;
  PledgeGoal goal;
};

// Every strategy in the command line's order and the plan's own order when it gives one, or
// only the plan's own strategy when `all_strategies` is false. A plan has at most its months
// to finish in.
std::vector<StrategyGoal> GoalsFor(const DebtPlan& plan, int months, bool all_strategies);

// The months a goal really asks for: `months`, or fewer when the plan's months end first.
int GoalMonthsWithin(const DebtPlan& plan, int months);

std::string GoalTable(const std::string& file_name, const DebtPlan& plan, int months,
                      const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals);
// An out-of-reach goal has empty figure fields.
std::string GoalCsv(const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals);
