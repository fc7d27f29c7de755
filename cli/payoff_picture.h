// What the charts draw, taken from the computed plan: the total still owed month by month with
// minimum payments only and with the plan, and each creditor's balance under the plan.
#pragma once

#include <string>
#include <vector>

#include "answers/plan_calendar.h"
#include "plan/debt_plan.h"
#include "plan/payoff_run.h"

struct PayoffPicture {
  std::string strategy;  // the strategy's name
  Money pledge = 0;
  PlanCalendar calendar{0};
  int first_month = 1;  // month index of the plan's first month
  // Point 0 is the start, before any payment; point k the end of the plan's k-th month.
  std::vector<Money> minimum_only;  // up to the month the last debt is paid off, or the limit
  std::vector<Money> with_plan;     // up to the last payoff, or the plan's last month
  bool minimum_only_undetermined = false;  // still owed after 999 months, as compare says
  bool plan_undetermined = false;          // still owed after the plan's last month
  int plan_months = 0;  // the most months the plan may run
  // The plan's creditors in priority order, with their balances at the same points.
  std::vector<std::string> names;
  std::vector<std::vector<Money>> balances;
  Money savings = 0;  // money paid with minimum payments only less money paid with the plan
  // Follows every mention of minimum payments only: the baseline's name when it is not the
  // screens' own (BaselineNote).
  std::string baseline_note;

  // Either total the savings are the difference of is unknown.
  bool SavingsUndetermined() const { return plan_undetermined || minimum_only_undetermined; }

  int MinimumOnlyMonths() const { return static_cast<int>(minimum_only.size()) - 1; }
  int PlanMonths() const { return static_cast<int>(with_plan.size()) - 1; }
  // The calendar month whose end point k stands for.
  int MonthIndexOf(int point) const { return first_month + point - 1; }
  // The last point of the month axis: the plan's own months, and the minimum payments line for
  // at most as many again, so the plan never shrinks to a sliver of the picture.
  int DrawnMonths() const;
  // The last month the minimum payments line is drawn to; when that is before its end, the line
  // is cut at the right edge.
  int DrawnMinimumMonths() const;
  bool MinimumLineCut() const { return DrawnMinimumMonths() < MinimumOnlyMonths(); }
  Money OwedWhereMinimumLineEnds() const { return minimum_only[DrawnMinimumMonths()]; }
  // The most owed on the lines as drawn: what the dollar axis has to reach.
  Money HighestOwed() const;
};

// `plan` and `run` as ComputeResults left them.
PayoffPicture PictureOfPayoff(const DebtPlan& plan, const PayoffRun& run,
                              const PlanCalendar& calendar);
