#include "files/loaded_plan_check.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The entry forms allow rates to 99.99 and amounts to 99,999.99. The limits here are those
// rounded up to the next round figure, so a value narrowed by any writer's 6-byte rounding still
// passes, while anything larger would overflow the fields the screens and reports show it in.
constexpr Money kRateLimit = 100;
constexpr Money kAmountLimit = 100000;

bool Within(Money value, Money low, Money high) { return value >= low && value <= high; }

bool SettingsSound(const Plan& plan) {
  return Within(plan.StartMonth, 1, 12) && Within(plan.LiquidationPlan, 1, 2) &&
         plan.PayoffStrategy <= kHighestFinanceCharge &&
         Within(plan.PledgeMoney, 0, kAmountLimit);
}

bool AllFinite(const Creditor& c) {
  return std::isfinite(c.APR) && std::isfinite(c.Balance) && std::isfinite(c.MinimumPayment) &&
         std::isfinite(c.PaymentRatio);
}

// Names go to the printer inside the report lines, where a control code (a form feed, an
// escape sequence) would act instead of being printed; the forms never let one be typed.
bool PrintableName(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
  });
}

bool RowInUseSound(const Creditor& c) {
  return Within(c.APR, 0, kRateLimit) && c.Balance > 0 && c.Balance <= kAmountLimit &&
         Within(c.MinimumPayment, 0, kAmountLimit) && PrintableName(c.CreditorName.View());
}

}  // namespace

bool IsSoundLoadedPlan(const Plan& plan) {
  if (!SettingsSound(plan)) return false;
  for (int row = 1; row <= kMaxCreditors; ++row) {
    const Creditor& creditor = plan.Creditors[row];
    const bool in_use = row <= plan.CreditorCount;
    if (!AllFinite(creditor)) return false;
    if (creditor.CreditorName.Empty() == in_use) return false;  // a gap among the named rows
    if (in_use && !RowInUseSound(creditor)) return false;
  }
  return true;
}
