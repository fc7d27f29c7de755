// `goal`: for each strategy, the least pledge money that pays every debt off within the months
// the user names, and what the plan then comes to.
#pragma once

#include <string>
#include <vector>

#include "answers/plan_calendar.h"
#include "engine/pledge_goal.h"
#include "plan/plan.h"

struct StrategyGoal {
  std::string strategy;
  PledgeGoal goal;
};

// Every strategy in the command line's order, or only the plan's own when `all_strategies` is
// false. The schedules end with month 72, so a plan starting late in the year has fewer months
// than 72 to finish in.
std::vector<StrategyGoal> GoalsFor(const Plan& plan, int months, bool all_strategies);

// The months a goal really asks for: `months`, or fewer when the schedules end first.
int GoalMonthsWithin(const Plan& plan, int months);

std::string GoalTable(const std::string& file_name, const Plan& plan, int months,
                      const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals);
// An out-of-reach goal has empty figure fields.
std::string GoalCsv(const PlanCalendar& calendar, const std::vector<StrategyGoal>& goals);
