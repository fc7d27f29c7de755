// Writing a .toml plan file: every key, in the order thornquillet-plan(5) describes them, with
// amounts to the cent (each reads back as the 6-byte value it came from).
#include <cstdio>

#include "files/toml_plan_file.h"
#include "files/toml_plan_terms.h"
#include "plan/money.h"

namespace {

// A TOML basic string: quotes, backslashes and control characters escaped.
std::string TomlString(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (code < 0x20 || code == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", code);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string Line(const char* key, const std::string& value) {
  return std::string(key) + " = " + value + "\n";
}

std::string Amount(Money value) { return MoneyText(value, 0, 2); }

}  // namespace

std::string TomlPlanText(const DebtPlan& plan) {
  std::string text = Line("format", "1");
  text += Line("start", TomlString(MonthText(plan.first_year, plan.start_month)));
  text += Line("pledge", Amount(plan.pledge));
  text += Line("strategy", TomlString(NameOfPayoffOrder(plan.strategy)));
  text += Line("plan", std::to_string(plan.liquidation_plan));
  text += Line("months", std::to_string(plan.months));
  for (const Debt& debt : plan.debts) {
    text += "\n[[debt]]\n";
    text += Line("name", TomlString(debt.name));
    text += Line("balance", Amount(debt.balance));
    text += Line("apr", Amount(debt.apr));
    text += Line("payment", Amount(debt.payment));
    text += Line("minimum", TomlString(NameOfMinimumRule(debt.minimum)));
    if (debt.promo_until != 0) {
      text += Line("promo_apr", Amount(debt.promo_apr));
      text += Line("promo_until", TomlString(MonthText(plan.first_year, debt.promo_until)));
    }
    if (debt.order != 0) text += Line("order", std::to_string(debt.order));
  }
  for (const ExtraPayment& extra : plan.extras) {
    text += "\n[[extra]]\n";
    text += Line("month", TomlString(MonthText(plan.first_year, extra.month)));
    text += Line("amount", Amount(extra.amount));
  }
  return text;
}
