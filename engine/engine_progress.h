// What the payoff engine tells whoever shows its work. The engine only computes; the results
// screen draws the running totals and its notices from these calls, and tests and the
// benchmark listen or stay silent.
#pragma once

#include "plan/plan.h"

class EngineProgress {
 public:
  // The normal profile has taken in one more creditor; the totals so far.
  virtual void NormalCreditorDone(const ProfileTotals& totals) {}
  // The accelerated plan is about to sort the creditor table into priority order.
  virtual void SortingStarts() {}
  // The table is in priority order and the month-by-month simulation begins.
  virtual void SimulationStarts() {}

 protected:
  ~EngineProgress() = default;
};

// For callers that want the figures only.
class SilentProgress final : public EngineProgress {};
