/*
 * Decides whether a general debt plan fits a .TQL plan and, when it does, builds one. TqlPlanOf
 * asks ReasonsNotToFit, which checks the plan-wide settings and then hands each debt to
 * DebtReasons, collecting every reason rather than stopping at the first. Only an empty list lets
 * it copy the settings and debts into a fresh Plan that then replaces the caller's.
 */
#include "plan/tql_fit.h"

#include <algorithm>

#include "platform/text/code_page_text.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Drops whatever spaces come before the first other character of the formatted amount, so it sits
// inside a phrase.
std::string Shown(Money value) {
  const std::string text = FormatAmount(value);
  return text.substr(text.find_first_not_of(' '));
}

// The name as the code page's bytes; empty when a character of it is not in the code page.
std::string CodePageName(const std::string& name) {
  // The counts of '?' are compared, so a name that itself holds '?' still passes: "A?B" should
  // give one '?', and a second means a character was lost.
  const std::string bytes = platform::CodePageTextOf(name);
  // CodePageTextOf marks what the page lacks with '?': more of them than the name has means
  // a character was lost.
  return std::count(bytes.begin(), bytes.end(), '?') == std::count(name.begin(), name.end(), '?')
             ? bytes
             : "";
}

// The forms' limits, as the planner's loader checks them: on the amount as shown.
bool WithinForms(Money value) { return RoundToCents(value) <= kMaxAmount; }

void DebtReasons(const Debt& debt, std::vector<std::string>& reasons) {
  const std::string what = "debt " + Quoted(debt.name) + ": ";
  const std::string bytes = CodePageName(debt.name);
  // The two name checks exclude each other: the length is measured in code-page bytes, and only
  // once every character has a byte.
  if (bytes.empty()) {
    reasons.push_back(what + "the name has characters the code page lacks");
  } else if (bytes.size() > static_cast<std::size_t>(kNameLength)) {
    reasons.push_back(what + "the name is longer than 12 characters");
  }
  if (!WithinForms(debt.balance)) {
    reasons.push_back(what + "balance " + Shown(debt.balance) + " is more than 99,999.99");
  }
  if (!WithinForms(debt.payment)) {
    reasons.push_back(what + "payment " + Shown(debt.payment) + " is more than 99,999.99");
  }
  if (debt.minimum != MinimumRule::kShrinking) {
    reasons.push_back(what + "minimum \"fixed\" (a .TQL plan's minimums are all \"shrinking\")");
  }
  if (debt.promo_until != 0) reasons.push_back(what + "a promotional rate");
}

std::vector<std::string> ReasonsNotToFit(const DebtPlan& debts) {
  std::vector<std::string> reasons;
  if (debts.debts.size() > static_cast<std::size_t>(kMaxCreditors)) {
    reasons.push_back(std::to_string(debts.debts.size()) +
                      " debts: a .TQL plan holds at most 30");
  }
  if (!WithinForms(debts.pledge)) {
    reasons.push_back("pledge " + Shown(debts.pledge) + " is more than 99,999.99");
  }
  // Only custom and lowest-balance are refused; any other strategy passes and is stored later by
  // its enum value.
  if (debts.strategy == PayoffOrder::kCustom || debts.strategy == PayoffOrder::kLowestBalance) {
    reasons.push_back(std::string("strategy ") +
                      (debts.strategy == PayoffOrder::kCustom ? "\"custom\"" : "\"lowest-balance\"") +
                      ": a .TQL plan holds highest-apr, highest-charge or quick-elimination");
  }
  // One debt with a nonzero order is enough, and it is reported once for the whole plan.
  if (std::any_of(debts.debts.begin(), debts.debts.end(),
                  [](const Debt& debt) { return debt.order != 0; })) {
    reasons.push_back("an order of the debts of its own (order)");
  }
  // The suggested months counts from start_month to kLastMonth inclusive: with start_month 1 it is
  // kLastMonth itself.
  if (debts.LastMonth() != kLastMonth) {
    reasons.push_back("months = " + std::to_string(debts.months) +
                      ": a .TQL plan ends in December of its sixth year (months = " +
                      std::to_string(kLastMonth - debts.start_month + 1) + ")");
  }
  if (!debts.extras.empty()) {
    reasons.push_back(std::to_string(debts.extras.size()) + " one-time payment" +
                      (debts.extras.size() == 1 ? "" : "s") + " ([[extra]])");
  }
  // Per-debt reasons follow the plan-wide ones, in the debts' own order.
  for (const Debt& debt : debts.debts) DebtReasons(debt, reasons);
  return reasons;
}

}  // namespace

bool TqlPlanOf(const DebtPlan& debts, Plan& plan, std::vector<std::string>& reasons) {
  // Overwrites whatever the caller's list held, so on success it is left empty.
  reasons = ReasonsNotToFit(debts);
  if (!reasons.empty()) return false;
  // Built fresh so that rows the debts don't reach keep their defaults and the caller's plan
  // changes only at the final assignment.
  Plan fitted;
  fitted.CurrentFileName = plan.CurrentFileName;
  fitted.CreditorCount = static_cast<uint8_t>(debts.debts.size());
  fitted.StartMonth = static_cast<uint8_t>(debts.start_month);
  fitted.LiquidationPlan = static_cast<uint8_t>(debts.liquidation_plan);
  fitted.PledgeMoney = debts.pledge;
  fitted.PayoffStrategy = static_cast<uint8_t>(debts.strategy);
  for (std::size_t i = 0; i < debts.debts.size(); ++i) {
    const Debt& debt = debts.debts[i];
    // Rows are filled from index 1 upward; index 0 is not written.
    Creditor& row = fitted.Creditors[i + 1];
    row.CreditorName = CodePageName(debt.name);
    row.APR = debt.apr;
    row.Balance = debt.balance;
    row.MinimumPayment = debt.payment;
    row.PaymentRatio = debt.payment / debt.balance;
  }
  plan = fitted;
  return true;
}
