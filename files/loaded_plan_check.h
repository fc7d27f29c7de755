// A plan file holds whatever its writer put there; before a loaded plan replaces the one in
// memory it must hold nothing that would break the planner.
#pragma once

#include "plan/plan.h"

// The settings index the month names, plan texts and strategy names: StartMonth 1..12,
// LiquidationPlan 1..2, PayoffStrategy 0..2. Every amount is finite. The named rows are rows 1 to
// CreditorCount without a gap (every screen relies on that), and each has a balance that shows
// as at least 0.01 (the payment ratio divides by it), rate and amounts within the limits the
// screens can show, and a name with a character other than a blank and no control codes.
bool IsSoundLoadedPlan(const Plan& plan);
