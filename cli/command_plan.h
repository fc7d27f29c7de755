// The plan a command works on: read from its file by the planner's own loader, with the same
// refusals as the Load screen, and the command line's settings put in place of the file's.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "plan/plan.h"

// False with the one line to show when the file cannot be used: missing, unreadable, not a
// plan file, or a plan without creditors (which the results screen refuses too).
bool LoadCommandPlan(const std::string& file_name, const PlanOverrides& overrides, Plan& plan,
                     std::string& error);
