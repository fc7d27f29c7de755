#include "plan/tql_conversion.h"

#include <algorithm>

#include "platform/text/code_page_text.h"

DebtPlan DebtPlanOf(const Plan& plan, int first_year) {
  DebtPlan debts;
  debts.first_year = first_year;
  // A damaged file is the only source of a start month outside 1..12.
  debts.start_month = std::clamp<int>(plan.StartMonth, 1, 12);
  debts.months = kLastMonth - debts.start_month + 1;
  debts.liquidation_plan = plan.LiquidationPlan;
  debts.pledge = plan.PledgeMoney;
  debts.largest_pledge = kMaxAmount;
  debts.strategy = static_cast<PayoffOrder>(plan.PayoffStrategy);
  const int rows = std::min<int>(plan.CreditorCount, kMaxCreditors);
  for (int row = 1; row <= rows; ++row) {
    const Creditor& creditor = plan.Creditors[row];
    Debt debt;
    // Blanks included: the reports turn it back into the same bytes.
    debt.name = platform::Utf8OfCodePage(creditor.CreditorName.View());
    debt.balance = creditor.Balance;
    debt.apr = creditor.APR;
    debt.payment = creditor.MinimumPayment;
    debt.minimum = MinimumRule::kShrinking;
    debts.debts.push_back(debt);
  }
  return debts;
}
