// The plan a command works on: read from its file by the planner's own loader, with the same
// refusals as the Load screen, the command line's settings put in place of the file's, and
// computed as the results screen computes it.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "plan/plan.h"

// False with the one line to show when the file cannot be used: missing, unreadable, not a
// plan file, or a plan without creditors (which the results screen refuses too).
bool LoadCommandPlan(const std::string& file_name, const PlanOverrides& overrides, Plan& plan,
                     std::string& error);

// The normal profile, then the accelerated plan, which sorts the plan's creditor table into
// priority order.
void ComputeResults(Plan& plan, Results& results);

// True when any debt is still owed at the end of month 72: the plan's months, interest and
// total cannot be known.
bool DebtsRemainAtEnd(const Plan& plan, const Results& results);
