// STUB: stand-ins for TomlPlanTextOver (files/toml_plan_rewrite.h) and PickPlanFile
// (files/file_picker.h) so the tree builds until their real versions land. Whoever implements
// one of them deletes its stand-in here (and this file once it is empty).
#include "files/file_picker.h"
#include "files/toml_plan_file.h"
#include "files/toml_plan_rewrite.h"

std::string TomlPlanTextOver(std::string_view, const DebtPlan& plan) { return TomlPlanText(plan); }

std::string PickPlanFile() {
  std::string name = PickFile("*.TQL");
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}
