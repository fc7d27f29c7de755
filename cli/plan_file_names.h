// The two kinds of plan file, told by their names' endings as an editor tells them, without
// regard to case.
#pragma once

#include <cstdint>
#include <string>

bool IsTqlPlanName(const std::string& name);
bool IsTomlPlanName(const std::string& name);

// Which way `thornquillet convert IN OUT` converts.
enum class Conversion : uint8_t { kNone, kTqlToToml, kTomlToTql };

// .tql into .toml or .toml into .tql; kNone for anything else.
Conversion ConversionOf(const std::string& in, const std::string& out);
