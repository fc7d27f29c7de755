// The program's one plan and its results, static for the whole run. The screens share them: the
// shell hands them to each screen it runs, and nothing under the shell reaches for them.
#pragma once

#include "plan/plan.h"

Plan& ThePlan();
Results& TheResults();
