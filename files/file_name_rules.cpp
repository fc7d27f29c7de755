/*
 * Checks and shapes plan file names with plain byte tests; the blank and the forbidden characters
 * are barred from every part of a name, and UpperCase serves both the case-blind extension match
 * and tidied save names.
 */
#include "files/file_name_rules.h"

#include <algorithm>
#include <cctype>

#include "plan/plan.h"

namespace {

// The point is forbidden as well, so a typed save name cannot carry an extension and neither part
// of an 8.3 name can hold a second point.
constexpr std::string_view kForbidden = "|<>,./\\\":;*?";
constexpr std::size_t kMaxExtension = 3;

bool IsFileNameCharacter(char c) { return c != ' ' && kForbidden.find(c) == std::string_view::npos; }

bool AllNameCharacters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsFileNameCharacter);
}

}  // namespace

bool IsValidSaveName(std::string_view name) { return !name.empty() && AllNameCharacters(name); }

bool IsHouseholdPlanName(std::string_view name) {
  const std::size_t length = kHouseholdPlanExtension.size();
  return name.size() > length &&
         UpperCase(name.substr(name.size() - length)) == UpperCase(kHouseholdPlanExtension);
}

std::string TidySaveName(std::string_view typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  // A field of only blanks yields an empty name, for example "   " gives "".
  if (first == std::string_view::npos) return "";
  const std::size_t last = typed.find_last_not_of(' ');
  return UpperCase(typed.substr(first, last - first + 1));
}

bool FitsShortName(std::string_view name) {
  // Split at the first point: "A.B.C" gives the extension "B.C", which fails on its point; "NAME."
  // fails on an empty extension and ".X" on an empty base.
  const std::size_t point = name.find('.');
  const std::string_view base = name.substr(0, point);
  if (base.empty() || base.size() > kFileNameLength || !AllNameCharacters(base)) return false;
  if (point == std::string_view::npos) return true;
  const std::string_view extension = name.substr(point + 1);
  return !extension.empty() && extension.size() <= kMaxExtension && AllNameCharacters(extension);
}

std::string BaseName(std::string_view file_name) {
  const std::size_t slash = file_name.find_last_of('/');
  if (slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
  // "dir/budget.tql" becomes "budget" before the cut to kFileNameLength.
  file_name = file_name.substr(0, file_name.find('.'));
  return std::string(file_name.substr(0, kFileNameLength));
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}
