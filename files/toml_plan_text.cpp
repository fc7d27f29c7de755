// Writing a .toml plan file: every key, the settings first, then the debts, then the one-time
// payments.
#include "files/toml_plan_file.h"
#include "files/toml_plan_lines.h"

std::string TomlPlanText(const DebtPlan& plan) {
  std::string text;
  for (const TomlKeyLine& line : SettingsKeyLines(plan)) text += KeyLineText(line, "\n");
  for (const Debt& debt : plan.debts) {
    text += "\n" + TableText("debt", DebtKeyLines(plan, debt), "\n");
  }
  for (const ExtraPayment& extra : plan.extras) {
    text += "\n" + TableText("extra", ExtraKeyLines(plan, extra), "\n");
  }
  return text;
}
