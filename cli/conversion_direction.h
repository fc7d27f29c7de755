// Which way `thornquillet convert IN OUT` converts, told by the two names' endings.
#pragma once

#include <cstdint>
#include <string>

enum class Conversion : uint8_t { kNone, kTqlToToml, kTomlToTql };

// Without regard to case: .tql into .toml or .toml into .tql; kNone for anything else.
Conversion ConversionOf(const std::string& in, const std::string& out);
