// The results screen as either kind of plan has it: the window, the results worked out afresh,
// and the keys that open the side windows and the reports over them. How a plan is computed,
// shown and reported is its kind's own.
#pragma once

#include <cstdint>

#include "reports/report_store.h"

class PlanResults {
 public:
  virtual bool Empty() const = 0;
  // Fills the open window: the labels, then the figures as they are worked out.
  virtual void ComputeAndShow() = 0;
  // F5, the strategies side by side: true when the one chosen there differs from the plan's and
  // has become the plan's strategy.
  virtual bool ChooseStrategy() = 0;
  virtual void ShowPayoffDates() = 0;  // F6
  // F7 to F10 on the results of the last ComputeAndShow.
  virtual void ShowReports(uint8_t selection, ReportStore& store) = 0;

 protected:
  ~PlanResults() = default;
};

// The whole screen, from the notice that an empty plan has nothing to show to the closing of the
// window; a strategy chosen in F5's window computes the results again.
void ShowResultsScreen(PlanResults& results);
