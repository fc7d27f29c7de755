// The key lines of a .toml plan file as its writer spells them, in the order
// thornquillet-plan(5) describes them. Writing a new file joins them; saving over a file a
// person wrote compares them with the lines the file's own values give and writes only those
// that differ, so both spell every value alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/debt_plan.h"

struct TomlKeyLine {
  const char* key;
  std::string value;  // as TOML text: "\"2027-02\"", "1621.50"
};

using TomlKeyLines = std::vector<TomlKeyLine>;

// format, start, pledge, strategy, plan and months, each whether or not it has its default.
TomlKeyLines SettingsKeyLines(const DebtPlan& plan);
// name, balance, apr, payment and minimum; promo_apr and promo_until with a promotion; order
// when the debt has one.
TomlKeyLines DebtKeyLines(const DebtPlan& plan, const Debt& debt);
// month and amount.
TomlKeyLines ExtraKeyLines(const DebtPlan& plan, const ExtraPayment& extra);

// "key = value" and `line_ending`.
std::string KeyLineText(const TomlKeyLine& line, std::string_view line_ending);

// The "[[name]]" header and the key lines under it.
std::string TableText(std::string_view name, const TomlKeyLines& lines,
                      std::string_view line_ending);
