// A plan's results computed as the results screen computes them, without showing the work: the
// commands and the screens' side windows all take their figures from here.
#pragma once

#include "engine/minimum_payment_rule.h"
#include "plan/plan.h"

// The normal profile on the baseline's rule, then the accelerated plan, which sorts the plan's
// creditor table into priority order.
void ComputeResults(Plan& plan, Results& results, Baseline baseline = Baseline::kShrinking);
