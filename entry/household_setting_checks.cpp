#include "entry/household_setting_checks.h"

#include "entry/alert_box.h"
#include "entry/household_month.h"
#include "plan/money.h"
#include "plan/plan_start.h"
#include "platform/text/code_page_text.h"

namespace {

// A debt's name in a message: its code page text, cut with a mark where it would widen the box
// past the screen.
constexpr std::size_t kNameInMessage = 30;

std::string Failure(const std::string& text) { return text + kPressEsc; }

// An amount with its thousands set off, as a person reads a limit of millions.
std::string Amount(Money amount) {
  const std::string text = FormatAmount(amount);
  return text.substr(text.find_first_not_of(' '));
}

std::string NameInMessage(const std::string& utf8_name) {
  std::string name = platform::CodePageBytesOf(utf8_name);
  if (name.size() > kNameInMessage) name = name.substr(0, kNameInMessage - 1) + '\xAF';
  return name;
}

std::string LastMonthText(const DebtPlan& plan) {
  return ShownMonth(plan.first_year, plan.LastMonth());
}

// The first one-time payment that a change from `before` to `after` leaves outside the plan's
// months, as its message. The payment is named as `before` counts its months: the change may
// count them from a later year, where an earlier month has no index of its own.
CheckFailures PaymentsOutside(const DebtPlan& before, const DebtPlan& after) {
  for (std::size_t i = 0; i < after.extras.size(); ++i) {
    const int month = after.extras[i].month;
    if (month >= after.start_month && month <= after.LastMonth()) continue;
    const std::string where =
        month < after.start_month
            ? "before the plan's start, " + ShownMonth(after.first_year, after.start_month)
            : "after the plan's last month, " + LastMonthText(after);
    return {Failure(" The one-time payment of " + PaymentText(before, before.extras[i]) +
                    "\n would come " + where)};
  }
  return {};
}

}  // namespace

CheckFailures StartYearFailures(int year) {
  if (year >= kEarliestStartYear && year <= kLatestStartYear) return {};
  return {Failure(" Year must be from " + std::to_string(kEarliestStartYear) + " to " +
                  std::to_string(kLatestStartYear))};
}

CheckFailures StartFailures(const DebtPlan& plan, int year, int month) {
  CheckFailures failures = StartYearFailures(year);
  if (!failures.empty()) return failures;
  DebtPlan moved = plan;
  MoveStart(moved, year, month);
  for (std::size_t i = 0; i < plan.debts.size(); ++i) {
    const Debt& debt = plan.debts[i];
    if (debt.promo_until > 0 && moved.debts[i].promo_until < moved.start_month) {
      return {Failure(" The promotion of " + NameInMessage(debt.name) + " ends in " +
                      ShownMonth(plan.first_year, debt.promo_until) + "\n before the new start, " +
                      ShownMonth(moved.first_year, moved.start_month))};
    }
  }
  return PaymentsOutside(plan, moved);
}

CheckFailures LengthFailures(const DebtPlan& plan, int months) {
  if (months < 1 || months > kMaxPlanMonths) {
    return {Failure(" Months must be from 1 to " + std::to_string(kMaxPlanMonths))};
  }
  DebtPlan changed = plan;
  changed.months = months;
  return PaymentsOutside(plan, changed);
}

CheckFailures PledgeFailures(Money pledge) {
  if (pledge < 0) return {Failure(" Pledge Money can not be a negative number")};
  if (pledge > kMaxPlanPledge) {
    return {Failure(" Maximum Pledge Money allowed is $" + Amount(kMaxPlanPledge))};
  }
  return {};
}

CheckFailures PaymentMonthFailures(const DebtPlan& plan, std::string_view typed, int& month) {
  const std::optional<int> named = TypedMonth(typed, plan.first_year);
  if (!named) return {Failure(" Type the month as Aug 2027 or 2027-08")};
  if (*named < plan.start_month || *named > plan.LastMonth()) {
    return {Failure(" Month must be from " + ShownMonth(plan.first_year, plan.start_month) +
                    " to " + LastMonthText(plan))};
  }
  month = *named;
  return {};
}

CheckFailures PaymentAmountFailures(Money amount) {
  if (amount <= 0) return {Failure(" Amount must be greater than $0.00")};
  if (amount > kMaxDebtAmount) {
    return {Failure(" Maximum Amount allowed is $" + Amount(kMaxDebtAmount))};
  }
  return {};
}

std::string PaymentText(const DebtPlan& plan, const ExtraPayment& payment) {
  return "$" + Amount(payment.amount) + " in " + ShownMonth(plan.first_year, payment.month);
}
