// The plan a command works on: a `.TQL` plan file read by the planner's own loader, with the
// same refusals as the Load screen, or a `.toml` plan file; the command line's settings put in
// place of the file's; computed as the results screen computes it.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "plan/debt_plan.h"

// False with the message to show when the file cannot be used: missing, unreadable, not a plan
// file, or a plan without creditors (which the results screen refuses too); control characters
// of the file's name are escaped already, and a `.toml` file's message quotes the line at fault
// on a second line. A `.TQL` plan's first year is the one the reports of today give it.
bool LoadCommandPlan(const std::string& file_name, const PlanOverrides& overrides,
                     DebtPlan& plan, std::string& error);
