/*
 * Resets a Plan: liquidation plan 1, highest-rate strategy, start month after the clock's, no
 * pledge, every row emptied.
 */
#include "plan/new_plan.h"

#include "plan/plan.h"
#include "plan/status_line.h"
#include "platform/platform.h"

void ResetPlan(Plan& plan) {
  plan.LiquidationPlan = 1;
  plan.PayoffStrategy = kHighestRate;
  const int month = platform::TheClock().Now().month;
  // December wraps to January.
  plan.StartMonth = static_cast<uint8_t>(month == 12 ? 1 : month + 1);
  plan.PledgeMoney = 0;
  for (int row = 1; row <= kMaxCreditors; ++row) plan.Creditors[row] = Creditor{};
  plan.CreditorCount = 0;
  plan.CurrentFileName = "????????";
  ShowFileName(plan);
}
