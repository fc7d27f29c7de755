/*
 * Moves a plan's first month and rebases its month indexes onto the new first year.
 */
#include "plan/plan_start.h"

void MoveStart(DebtPlan& plan, int year, int month) {
  // One year later gives shift -12, so index 14 becomes 2; a promo_until of 0 stays 0.
  const int shift = 12 * (plan.first_year - year);
  plan.first_year = year;
  plan.start_month = month;
  for (Debt& debt : plan.debts) {
    if (debt.promo_until > 0) debt.promo_until += shift;
  }
  for (ExtraPayment& extra : plan.extras) extra.month += shift;
}
