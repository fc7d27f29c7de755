/*
 * Turns a household debt's values into lists of failure messages, each ending in the shared Esc
 * prompt; an empty list means the value passes. The rate and balance checks gather every failing
 * bound, while the name, payment, promotion end and order checks return at the first failure. The
 * promotion check also hands back the month it parsed.
 */
#include "entry/household_checks.h"

#include "entry/alert_box.h"
#include "entry/household_month.h"
#include "plan/debt_names.h"
#include "plan/money.h"
#include "plan/plan.h"

namespace {

// An amount with its thousands set off, as a person reads a limit of millions.
std::string Amount(Money amount) {
  const std::string text = FormatAmount(amount);
  return text.substr(text.find_first_not_of(' '));
}

std::string Failure(const std::string& text) { return text + kPressEsc; }

CheckFailures RateFailures(Money rate, const char* negative, const char* too_high) {
  CheckFailures failures;
  if (rate < 0) failures.push_back(Failure(negative));
  if (rate > kMaxRate) failures.push_back(Failure(too_high));
  return failures;
}

}  // namespace

const std::string kDebtsFullMessage = Failure(" You have already reached the maximum of 100");
const std::string kLastDebtStoredMessage = Failure(" Maximum number you can have is 100");

CheckFailures DebtNameFailures(const DebtPlan& plan, int index, std::string_view name) {
  const std::string compared = ComparedDebtName(name);
  if (compared.empty()) return {Failure(" Debt name can not be blank")};
  for (int i = 0; i < plan.Debts(); ++i) {
    // Skipping `index` lets an updated debt keep its own name. A new debt passes Debts(), which
    // matches no stored debt.
    if (i != index && ComparedDebtName(plan.debts[i].name) == compared) {
      // Numbers are one-based, as the list shows them: a clash with debts[2] reports Debt 3.
      return {Failure(" Debt " + std::to_string(i + 1) + " has this name already")};
    }
  }
  return {};
}

CheckFailures DebtRateFailures(Money apr) {
  return RateFailures(apr, " Annual Percentage Rate can not be negative",
                      " Maximum Annual Percentage allowed is 99.99");
}

CheckFailures PromotionalRateFailures(Money rate) {
  return RateFailures(rate, " Promotional Rate can not be negative",
                      " Maximum Promotional Rate allowed is 99.99");
}

CheckFailures DebtBalanceFailures(Money balance) {
  CheckFailures failures;
  if (balance <= 0) failures.push_back(Failure(" Balance must be greater than $0.00"));
  if (balance > kMaxDebtAmount) {
    failures.push_back(Failure(" Maximum Balance allowed is $" + Amount(kMaxDebtAmount)));
  }
  return failures;
}

CheckFailures DebtPaymentFailures(const DebtPlan& plan, const Debt& debt) {
  // A payment that only covers the interest would never pay the debt off.
  const Money interest = RoundToCents(RateInMonth(debt, plan.start_month) * debt.balance /
                                      kMonthlyRateDivisor);
  // The interest is worked out first but compared only after the range checks, so a zero or
  // oversized payment gets its own message.
  if (debt.payment <= 0) return {Failure(" Payment must be greater than $0.00")};
  if (debt.payment > kMaxDebtAmount) {
    return {Failure(" Maximum Payment allowed is $" + Amount(kMaxDebtAmount))};
  }
  if (debt.payment <= interest) {
    return {Failure(" Payment must be more than the interest of $" + Amount(interest))};
  }
  return {};
}

CheckFailures PromotionEndFailures(const DebtPlan& plan, std::string_view typed, int& month) {
  // Cleared first, so a blank or failing text never leaves an earlier month in the caller's
  // variable.
  month = 0;
  // Empty text or text of only blanks means no promotion, and it passes with month 0.
  if (typed.find_first_not_of(' ') == std::string_view::npos) return {};
  const std::optional<int> named = TypedMonth(typed, plan.first_year);
  if (!named) return {Failure(" Type the month as Aug 2027 or 2027-08")};
  if (*named < plan.start_month) {
    return {Failure(" Promotion ends before the plan starts, " +
                    ShownMonth(plan.first_year, plan.start_month))};
  }
  month = *named;
  return {};
}

CheckFailures DebtOrderFailures(int order, int debts, bool keeps_own_order) {
  // A plan that keeps its own order needs every debt to have a place, so 0 passes only otherwise.
  // With 4 debts the range is 1 to 4, or 0 to 4.
  const int lowest = keeps_own_order ? 1 : 0;
  if (order >= lowest && order <= debts) return {};
  const std::string range = " Order must be from 1 to " + std::to_string(debts);
  return {Failure(keeps_own_order ? range : range + ", or 0 for none")};
}
