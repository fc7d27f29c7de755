// Amounts are written to the cent: each reads back as the 6-byte value it came from.
#include "files/toml_plan_lines.h"

#include <cstdio>

#include "files/toml_plan_terms.h"
#include "plan/money.h"

namespace {

// A TOML basic string: quotes, backslashes and control characters escaped.
std::string TomlString(std::string_view text) {
  // The opening quote, then each byte of `text` in turn, then the closing quote; bytes of 0x80 and
  // above pass through unchanged, so a UTF-8 name keeps its characters.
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

std::string Amount(Money value) { return MoneyText(value, 0, 2); }

// `month` is a month index counted from January of plan.first_year, the same count the reader
// makes; MonthText turns it back into its written form.
std::string Month(const DebtPlan& plan, int month) {
  return TomlString(MonthText(plan.first_year, month));
}

}  // namespace

TomlKeyLines SettingsKeyLines(const DebtPlan& plan) {
  // Every setting is written even at its default, and format is always 1, the only format the
  // reader accepts.
  return {{"format", "1"},
          {"start", Month(plan, plan.start_month)},
          {"pledge", Amount(plan.pledge)},
          {"strategy", TomlString(NameOfPayoffOrder(plan.strategy))},
          {"plan", std::to_string(plan.liquidation_plan)},
          {"months", std::to_string(plan.months)}};
}

TomlKeyLines DebtKeyLines(const DebtPlan& plan, const Debt& debt) {
  TomlKeyLines lines = {{"name", TomlString(debt.name)},
                        {"balance", Amount(debt.balance)},
                        {"apr", Amount(debt.apr)},
                        {"payment", Amount(debt.payment)},
                        {"minimum", TomlString(NameOfMinimumRule(debt.minimum))}};
  // A promo_until of 0 means no promotion; both keys go together, since the reader refuses either
  // one without the other.
  if (debt.promo_until != 0) {
    lines.push_back({"promo_apr", Amount(debt.promo_apr)});
    lines.push_back({"promo_until", Month(plan, debt.promo_until)});
  }
  // An order of 0 means none; the reader wants every debt or none to carry one.
  if (debt.order != 0) lines.push_back({"order", std::to_string(debt.order)});
  return lines;
}

TomlKeyLines ExtraKeyLines(const DebtPlan& plan, const ExtraPayment& extra) {
  return {{"month", Month(plan, extra.month)}, {"amount", Amount(extra.amount)}};
}

// The line ending is the caller's, so a rewrite keeps a file's own \n or \r\n.
std::string KeyLineText(const TomlKeyLine& line, std::string_view line_ending) {
  return std::string(line.key) + " = " + line.value + std::string(line_ending);
}

std::string TableText(std::string_view name, const TomlKeyLines& lines,
                      std::string_view line_ending) {
  std::string text = "[[" + std::string(name) + "]]" + std::string(line_ending);
  for (const TomlKeyLine& line : lines) text += KeyLineText(line, line_ending);
  return text;
}
