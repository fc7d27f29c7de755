// F5 on the results screen: the plan as it stands under every strategy and with minimum
// payments only, with the figures of the `compare` command, side by side; Enter makes the
// strategy under the bar the plan's.
#pragma once

#include <cstdint>
#include <optional>

#include "answers/plan_calendar.h"
#include "plan/debt_plan.h"
#include "plan/held_plan.h"
#include "plan/plan.h"

// The strategy chosen with Enter, or nothing when the window was closed with Esc. The bar
// moves over every strategy `compare` shows for the plan; a `.TQL` plan, whose file keeps the
// chooser's three, is told that Lowest Balance First is the commands' own. The plan is not
// changed.
std::optional<PayoffOrder> ChooseFromStrategiesSideBySide(const DebtPlan& plan,
                                                          const PlanCalendar& calendar,
                                                          PlanKind kind);
// The same for a `.TQL` plan, dated today.
std::optional<uint8_t> ChooseFromStrategiesSideBySide(const Plan& plan);
