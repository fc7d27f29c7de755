/*
 * Checks the values of a creditor row and builds the messages of the checks it fails. Each
 * function returns every failing check's message in a fixed order, or nothing when the value
 * passes. Every message ends with the Esc reminder, and those about plan limits also carry the
 * household plan hint. The amount checks read the row's other stored values: its rate, balance and
 * minimum payment.
 */
#include "entry/creditor_checks.h"

#include "plan/money.h"
#include "entry/alert_box.h"
#include "plan/finance_charge.h"

namespace {

constexpr Money kMaxMonthlyCharge = 9999.99;
constexpr Money kSmallestPayment = 0.01;  // the lower bound when there is no interest

std::string WithAmount(const char* text, Money amount) {
  return text + MoneyText(amount, 0, 2) + kPressEsc;
}

}  // namespace

std::string TypedName(std::string_view text) {
  // Text longer than the name length is cut; a name of blanks only comes back empty, which is the
  // one case NameFailures rejects.
  const std::string_view name = text.substr(0, kNameLength);
  if (name.find_first_not_of(' ') == std::string_view::npos) return "";
  return std::string(name);
}

std::string PaddedName(std::string_view name) {
  std::string padded(name);
  padded.resize(kNameLength, ' ');
  return padded;
}

CheckFailures NameFailures(std::string_view name) {
  if (name.empty()) return {" Creditor can not be blank" + kPressEsc};
  return {};
}

CheckFailures AprFailures(const Creditor&, Money apr, CheckingForm) {
  CheckFailures failures;
  if (apr < 0) failures.push_back(" Annual Percentage Rate can not be negative" + kPressEsc);
  if (apr > kMaxRate) {
    failures.push_back(" Maximum Annual Percentage allowed is 99.99" + kPressEsc);
  }
  return failures;
}

CheckFailures BalanceFailures(const Creditor& row, Money balance, CheckingForm form) {
  CheckFailures failures;
  // Uses the stored rate with the new balance, unrounded, so a charge even a fraction of a cent
  // over the limit fails.
  const Money charge = row.APR * balance / kMonthlyRateDivisor;  // not rounded for this check
  // The checks are independent: a balance over the limit whose charge is also too high gets both
  // messages, in this order.
  if (balance <= 0) failures.push_back(" Balance must be greater than $0.00" + kPressEsc);
  if (balance > kMaxAmount) {
    failures.push_back(" Maximum Balance allowed is $99,999.99" + kPressEsc + kHouseholdPlanHint);
  }
  if (charge > kMaxMonthlyCharge) {
    failures.push_back(" Monthly interest penalty exceeds $9,999.99" + kPressEsc +
                       kHouseholdPlanHint);
  }
  // Only the update form compares against the stored minimum payment; the entry form has not asked
  // for a payment yet.
  if (form == CheckingForm::kUpdate && row.MinimumPayment > balance) {
    failures.push_back(
        WithAmount(" Balance must be greater than or equal to $", row.MinimumPayment));
  }
  return failures;
}

CheckFailures PaymentFailures(const Creditor& row, Money payment, CheckingForm form) {
  CheckFailures failures;
  // With no interest any payment from one cent up passes; otherwise the payment must be at least
  // the row's finance charge.
  const Money minimum = row.APR == 0 ? kSmallestPayment : FinanceCharge(row);
  // The upper bound is the stored balance rounded to cents.
  const Money cap = RoundToCents(row.Balance);
  if (payment < minimum) {
    failures.push_back(WithAmount(form == CheckingForm::kUpdate
                                      ? " Payment must be greater than or equal to $"
                                      : " Payment must be > the finance charge of $",
                                  minimum));
  }
  if (payment > cap) {
    failures.push_back(WithAmount(" Payment must be less than or equal to $", cap));
  }
  return failures;
}
