#include "cli/payoff_picture.h"

#include <algorithm>

#include "cli/baseline_label.h"
#include "cli/command_plan.h"
#include "cli/output_text.h"
#include "cli/schedule_csv.h"
#include "cli/strategy_names.h"
#include "engine/accelerated_plan.h"
#include "engine/minimum_only_series.h"
#include "engine/minimum_payment_rule.h"
#include "engine/normal_profile.h"

Money PayoffPicture::HighestOwed() const {
  Money highest = 0;
  for (int point = 0; point <= DrawnMinimumMonths(); ++point) {
    highest = std::max(highest, minimum_only[static_cast<std::size_t>(point)]);
  }
  for (Money owed : with_plan) highest = std::max(highest, owed);
  return highest;
}

int PayoffPicture::DrawnMonths() const {
  return std::max(std::min(MinimumOnlyMonths(), 2 * PlanMonths()), std::max(PlanMonths(), 1));
}

int PayoffPicture::DrawnMinimumMonths() const {
  return std::min(MinimumOnlyMonths(), DrawnMonths());
}

PayoffPicture PictureOfPayoff(const Plan& plan, const Results& results,
                              const PlanCalendar& calendar, Baseline baseline) {
  PayoffPicture picture;
  picture.strategy = StrategyNameOf(plan.PayoffStrategy);
  picture.pledge = plan.PledgeMoney;
  picture.calendar = calendar;
  picture.first_month = results.ScheduleStartMonth;
  picture.savings = results.Totals.TotalSavings;
  picture.baseline_note = BaselineNote(baseline);

  const Money total_debts = results.Totals.TotalDebts;
  const MinimumOnlySeries series = ComputeMinimumOnlySeries(plan, baseline);
  picture.minimum_only.push_back(total_debts);
  picture.minimum_only.insert(picture.minimum_only.end(), series.owed.begin(), series.owed.end());
  picture.minimum_only_undetermined = picture.MinimumOnlyMonths() > kUndeterminedMonths;

  picture.plan_undetermined = DebtsOwedAfterLastMonth(plan, results);
  const int last_month = picture.plan_undetermined ? kLastMonth : LastPaymentMonth(plan, results);
  picture.with_plan.push_back(total_debts);
  for (int row = 1; row <= plan.CreditorCount; ++row) {
    picture.names.push_back(DisplayName(plan.Creditors[row].CreditorName.View()));
    std::vector<Money> balances{plan.Creditors[row].Balance};
    for (int month = picture.first_month; month <= last_month; ++month) {
      balances.push_back(results.BalanceSchedule[row][month]);
    }
    picture.balances.push_back(balances);
  }
  for (std::size_t point = 1; point < picture.balances[0].size(); ++point) {
    Money owed = 0;
    for (const std::vector<Money>& balances : picture.balances) owed = owed + balances[point];
    picture.with_plan.push_back(owed);
  }
  return picture;
}
