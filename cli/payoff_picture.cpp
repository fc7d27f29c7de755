/*
 * Gathers the chart's series from a computed payoff run: the total owed month by month with
 * minimum payments only and with the plan, and each creditor's balances. Point 0 of each series is
 * the starting total. The month axis and the highest amount are derived from the series sizes, so
 * PictureOfPayoff must fill the series before DrawnMonths or HighestOwed is asked.
 */
#include "cli/payoff_picture.h"

#include <algorithm>

#include "answers/baseline_label.h"
#include "answers/output_text.h"
#include "answers/strategy_names.h"
#include "cli/schedule_csv.h"
#include "engine/minimum_only_series.h"
#include "engine/minimum_payment_rule.h"
#include "engine/normal_profile.h"

Money PayoffPicture::HighestOwed() const {
  Money highest = 0;
  // Only the drawn part of the minimum payments line counts, so a tail cut at the right edge does
  // not stretch the dollar axis.
  for (int point = 0; point <= DrawnMinimumMonths(); ++point) {
    highest = std::max(highest, minimum_only[static_cast<std::size_t>(point)]);
  }
  for (Money owed : with_plan) highest = std::max(highest, owed);
  return highest;
}

int PayoffPicture::DrawnMonths() const {
  // With a plan of 10 months and minimums of 50, this gives min(50, 20) = 20. With minimums of 8,
  // it gives max(8, 10) = 10, so the plan's months always fit. It is at least 1 even for an empty
  // plan.
  return std::max(std::min(MinimumOnlyMonths(), 2 * PlanMonths()), std::max(PlanMonths(), 1));
}

int PayoffPicture::DrawnMinimumMonths() const {
  return std::min(MinimumOnlyMonths(), DrawnMonths());
}

PayoffPicture PictureOfPayoff(const DebtPlan& plan, const PayoffRun& run,
                              const PlanCalendar& calendar) {
  PayoffPicture picture;
  picture.strategy = StrategyNameOf(plan.strategy);
  picture.pledge = plan.pledge;
  picture.calendar = calendar;
  picture.first_month = run.first_month;
  picture.savings = run.totals.TotalSavings;
  picture.baseline_note = BaselineNote(BaselineOf(plan));

  const Money total_debts = run.totals.TotalDebts;
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan);
  picture.minimum_only.push_back(total_debts);
  picture.minimum_only.insert(picture.minimum_only.end(), series.owed.begin(), series.owed.end());
  picture.minimum_only_undetermined = picture.MinimumOnlyMonths() > kUndeterminedMonths;

  picture.plan_undetermined = run.undetermined;
  picture.plan_months = run.last_month - run.first_month + 1;
  // An undetermined plan keeps every month to its end. Otherwise the balances stop at the last
  // month with a payment, so trailing idle months are not drawn.
  const int last_month = picture.plan_undetermined ? run.last_month : LastPaymentMonth(run);
  picture.with_plan.push_back(total_debts);
  for (int place = 0; place < run.Debts(); ++place) {
    picture.names.push_back(DisplayName(plan.debts[place].name));
    std::vector<Money> balances{plan.debts[place].balance};
    for (int month = picture.first_month; month <= last_month; ++month) {
      balances.push_back(run.balances[place][month]);
    }
    picture.balances.push_back(balances);
  }
  // Starts at 1 because point 0 already holds the starting total. The number of points comes from
  // the first creditor, so at least one debt is needed.
  for (std::size_t point = 1; point < picture.balances[0].size(); ++point) {
    Money owed = 0;
    for (const std::vector<Money>& balances : picture.balances) owed = owed + balances[point];
    picture.with_plan.push_back(owed);
  }
  return picture;
}
