// The plan a command works on: read from its file by the planner's own loader, with the same
// refusals as the Load screen, the command line's settings put in place of the file's, and
// computed as the results screen computes it.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "engine/minimum_payment_rule.h"
#include "plan/plan.h"

// False with the one line to show when the file cannot be used: missing, unreadable, not a
// plan file, or a plan without creditors (which the results screen refuses too).
bool LoadCommandPlan(const std::string& file_name, const PlanOverrides& overrides, Plan& plan,
                     std::string& error);

// The normal profile on the baseline's rule, then the accelerated plan, which sorts the plan's
// creditor table into priority order.
void ComputeResults(Plan& plan, Results& results, Baseline baseline = Baseline::kShrinking);

// A figure as the commands show it: to the cent, what floating-point sums leave over never
// making a zero "-0.00".
Money ShownCents(Money value);
// Money paid: never below zero, and so never "-0.00" either. (A plan whose schedules pay nothing in its first month
// counts no months and no money paid, and its interest, paid less the debts, would be less
// than nothing.)
Money PaidFigure(Money value);
