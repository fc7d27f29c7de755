// STUB until the reader lands.
#pragma once
#include <string>
#include <string_view>
#include "plan/debt_plan.h"
bool ReadTomlPlan(std::string_view text, const std::string& shown_name, DebtPlan& plan, std::string& error);
bool LoadTomlPlanFile(const std::string& file_name, DebtPlan& plan, std::string& error);
std::string TomlPlanText(const DebtPlan& plan);
