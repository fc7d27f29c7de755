// What a plan file may be called. The save dialog and the file picker share these rules, so
// every name the planner can save is a name the picker lists, and the other way round.
#pragma once

#include <string>
#include <string_view>

constexpr std::string_view kPlanFileExtension = ".TQL";
// A household plan file's; the picker lists it in any case of its letters, as it lists ".tql".
constexpr std::string_view kHouseholdPlanExtension = ".toml";

// A typed name the dialog accepts: not empty, no blank and none of |<>,./\":;*? (so no
// directory and no extension can be typed).
bool IsValidSaveName(std::string_view name);
// A name that ends in the household plan file's extension, letters compared without regard to
// case: the names the picker lists as household plan files.
bool IsHouseholdPlanName(std::string_view name);
// Leading and trailing blanks removed, letters upper-cased.
std::string TidySaveName(std::string_view typed);
// A name of the 8.3 form: 1 to 8 name characters, optionally a point and 1 to 3 more.
bool FitsShortName(std::string_view name);
// The name without directory and extension, cut to 8 characters.
std::string BaseName(std::string_view file_name);
std::string UpperCase(std::string_view text);
