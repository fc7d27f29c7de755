#include "plan/held_plan.h"

#include "plan/tql_conversion.h"

namespace {

// The year a start month falls in when it is chosen today: this year's month if it has not
// passed, next year's otherwise.
int YearOfComingMonth(int start_month, int today_year, int today_month) {
  return start_month >= today_month ? today_year : today_year + 1;
}

}  // namespace

HouseholdPlan NewHouseholdPlan(int today_year, int today_month) {
  HouseholdPlan household;
  DebtPlan& plan = household.plan;
  plan.start_month = today_month == 12 ? 1 : today_month + 1;
  plan.first_year = today_month == 12 ? today_year + 1 : today_year;
  plan.months = kMaxPlanMonths;
  plan.largest_pledge = kMaxPlanPledge;
  return household;
}

HouseholdPlan HouseholdPlanOf(const Plan& plan, int today_year, int today_month) {
  HouseholdPlan household;
  household.plan = DebtPlanOf(plan, 0);
  DebtPlan& debts = household.plan;
  debts.first_year = YearOfComingMonth(debts.start_month, today_year, today_month);
  debts.largest_pledge = kMaxPlanPledge;
  // The record keeps names to their 12 places, blanks included; a name of our own does not.
  for (Debt& debt : debts.debts) debt.name.erase(debt.name.find_last_not_of(' ') + 1);
  NarrowToStoredForm(debts);
  return household;
}
