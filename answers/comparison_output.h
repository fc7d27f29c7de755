// The strategy comparison written out: a table to read, or CSV for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "answers/plan_calendar.h"
#include "answers/strategy_comparison.h"
#include "plan/debt_plan.h"

// A line about the plan compared, the table with the best rows marked "*", a line for each row
// that cannot finish, and what the mark means when a row has it. `file_name` is the plan file
// as the user named it, ready to show.
std::string ComparisonTable(const std::string& file_name, const DebtPlan& plan,
                            const PlanCalendar& calendar,
                            const std::vector<StrategyOutcome>& outcomes);
// The table's pieces, for a window that lays each row out in two lines.
extern const char* const kOutcomeNameHeading;
extern const char* const kOutcomeFiguresHeading;  // as wide as OutcomeFigures
extern const char* const kPayoffOrderHeading;
std::string OutcomeFigures(const StrategyOutcome& outcome, const DebtPlan& plan,
                           const PlanCalendar& calendar);  // months to savings
std::string PayoffOrderText(const StrategyOutcome& outcome);
// The lines under the table, each ending in a newline.
std::string ComparisonNotes(const std::vector<StrategyOutcome>& outcomes, const DebtPlan& plan,
                            const PlanCalendar& calendar);
// The same figures; an undetermined row has empty figure fields.
std::string ComparisonCsv(const std::vector<StrategyOutcome>& outcomes,
                          const PlanCalendar& calendar);
