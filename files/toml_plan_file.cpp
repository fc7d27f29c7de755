#include "files/toml_plan_file.h"
bool LoadTomlPlanFile(const std::string& file_name, DebtPlan&, std::string& error) { error = file_name + ": stub"; return false; }
