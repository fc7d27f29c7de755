// The strategy comparison written out: a table to read, or CSV for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "cli/plan_calendar.h"
#include "cli/strategy_comparison.h"
#include "plan/debt_plan.h"

// A line about the plan compared, the table with the best rows marked "*", a line for each row
// that cannot finish, and what the mark means when a row has it. `file_name` is the plan file
// as the user named it, ready to show.
std::string ComparisonTable(const std::string& file_name, const DebtPlan& plan,
                            const PlanCalendar& calendar,
                            const std::vector<StrategyOutcome>& outcomes);
// The same figures; an undetermined row has empty figure fields.
std::string ComparisonCsv(const std::vector<StrategyOutcome>& outcomes,
                          const PlanCalendar& calendar);
