// The plan as it was when it was last started, loaded, saved or made new, so that quitting,
// loading and New can tell whether letting the plan go would lose work.
#pragma once

#include "plan/held_plan.h"
#include "plan/plan.h"

class PlanCheckpoint {
 public:
  // Remembers the plan as it stands now.
  void Take(const Plan& plan) {
    kept_.kind = PlanKind::kTql;
    kept_.tql = plan;
  }
  void Take(const HeldPlan& plan) { kept_ = plan; }
  // The settings or the creditors differ from the ones remembered. The order of the creditor
  // rows does not count (the results screen sorts them into priority order), nor what the
  // engine works out from them, nor the file name.
  bool ChangedIn(const Plan& plan) const;
  // The same for a plan of either kind; a plan that changed its kind has changed. A household
  // plan's debts keep their order, so their order counts.
  bool ChangedIn(const HeldPlan& plan) const;

 private:
  HeldPlan kept_;
};
