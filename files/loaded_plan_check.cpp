#include "files/loaded_plan_check.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "plan/money.h"

namespace {

// The entry forms allow rates to 99.99 and amounts to 99,999.99. A loaded value is refused when
// it would be shown as more than that (100.00, 100000.00), wider than the fields the screens and
// reports give it; the forms' own values, narrowed by any writer's 6-byte rounding, still show
// as they were typed, so the planner's own files always pass.

bool ShowsWithin(Money value, Money low, Money high) {
  return value >= low && RoundToCents(value) <= high;
}

bool SettingsSound(const Plan& plan) {
  return plan.StartMonth >= 1 && plan.StartMonth <= 12 && plan.LiquidationPlan >= 1 &&
         plan.LiquidationPlan <= 2 &&
         plan.PayoffStrategy <= kHighestFinanceCharge &&
         ShowsWithin(plan.PledgeMoney, 0, kMaxAmount);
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

// The forms refuse a name of blanks only, which no list or report could tell from an empty row.
bool HasVisibleCharacter(std::string_view name) {
  return name.find_first_not_of(' ') != std::string_view::npos;
}

// A balance that shows as 0.00 is refused as the forms refuse it: every screen would show the
// debt as paid while the payment ratio still divides by it.
bool RowInUseSound(const Creditor& c) {
  return ShowsWithin(c.APR, 0, kMaxRate) && RoundToCents(c.Balance) > 0 &&
         ShowsWithin(c.Balance, 0, kMaxAmount) && ShowsWithin(c.MinimumPayment, 0, kMaxAmount) &&
         PrintableName(c.CreditorName.View()) && HasVisibleCharacter(c.CreditorName.View());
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
