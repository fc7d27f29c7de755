// What the planner remembers from one screen to the next, and the one call that sets all of it
// back to how a run starts.
//
// The plan, its results and its checkpoint live here, with the shell that hands them to every
// screen. Each other part lives with the module that uses it: the program frame's saved screen,
// the main menu's last item, the report store, the help colours and window, the clock and
// indicators, the field editors' help, the text window and working memory. The layers keep the lower modules
// from knowing one another, so this is the one place that names them all.
// The planner resets before its start-up, and every screen test before its script, so nothing
// carries over from an earlier run or test case. The printer settings are not part of it: they
// are configuration, read once before the screen is taken.
#pragma once

#include "shell/shared_plan.h"  // the plan is part of what a reset sets back

void ResetProgramState();
