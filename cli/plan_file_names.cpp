/*
 * Tells .tql from .toml plan files by their endings, without regard to case, and picks the
 * direction of a conversion from the input and output names.
 */
#include "cli/plan_file_names.h"

#include <cctype>
#include <string_view>

namespace {

// A name that is more than its ending.
bool EndsWith(const std::string& name, std::string_view ending) {
  // A name that is only the ending, such as ".tql", is not taken as a plan name.
  if (name.size() <= ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const char c = name[name.size() - ending.size() + i];
    // Only the name's characters are lowered, so the endings must be given in lower case.
    if (std::tolower(static_cast<unsigned char>(c)) != ending[i]) return false;
  }
  return true;
}

}  // namespace

bool IsTqlPlanName(const std::string& name) { return EndsWith(name, ".tql"); }

bool IsTomlPlanName(const std::string& name) { return EndsWith(name, ".toml"); }

Conversion ConversionOf(const std::string& in, const std::string& out) {
  if (IsTqlPlanName(in) && IsTomlPlanName(out)) return Conversion::kTqlToToml;
  if (IsTomlPlanName(in) && IsTqlPlanName(out)) return Conversion::kTomlToTql;
  return Conversion::kNone;
}
