/*
 * Loads a household plan from a TOML file and writes it back, keeping the file's name and text
 * with the plan so that a save under that same name can rewrite the kept text instead of
 * generating it whole. LoadHouseholdFile builds into a local plan and moves it into the caller's
 * only on success. SaveHouseholdFile takes its text from HouseholdFileText, replaces the file,
 * then rereads what it wrote so the plan matches a later load. HouseholdFileName and
 * IsValidHouseholdName complete and check a typed name before any save.
 */
#include "files/household_file.h"

#include <algorithm>

#include "files/file_name_rules.h"
#include "files/toml_plan_file.h"
#include "files/toml_plan_rewrite.h"
#include "platform/files/file_replace.h"

bool LoadHouseholdFile(const std::string& file_name, HouseholdPlan& household,
                       std::string& error) {
  // Reading into a fresh plan leaves `household` untouched when the reader fails.
  HouseholdPlan loaded;
  if (!LoadTomlPlanFile(file_name, loaded.plan, error, &loaded.file_text)) return false;
  // The pledge limit is set here after reading rather than taken from the reader.
  loaded.plan.largest_pledge = kMaxPlanPledge;
  loaded.file_name = file_name;
  household = std::move(loaded);
  return true;
}

std::string HouseholdFileText(const std::string& file_name, const HouseholdPlan& household) {
  // Without kept text (a plan never loaded or saved) or under another name, the text is generated
  // whole.
  if (file_name == household.file_name && !household.file_text.empty()) {
    return TomlPlanTextOver(household.file_text, household.plan);
  }
  return TomlPlanText(household.plan);
}

HouseholdSaveResult SaveHouseholdFile(const std::string& file_name, HouseholdPlan& household,
                                      int& reason) {
  std::string text = HouseholdFileText(file_name, household);
  const platform::FileReplaceResult replaced = platform::ReplaceFile(file_name, text);
  // `reason` is written before the switch, so it is set on success too.
  reason = replaced.io_result;
  switch (replaced.failure) {
    case platform::FileReplaceResult::Failure::kNone: break;
    case platform::FileReplaceResult::Failure::kNotCreated: return HouseholdSaveResult::kNotCreated;
    case platform::FileReplaceResult::Failure::kNotWritten: return HouseholdSaveResult::kWriteFailed;
  }
  // The plan becomes what the file now holds, as a later load would read it: its debts and
  // one-time payments numbered by their tables in the new text.
  DebtPlan written;
  std::string error;
  // If rereading fails, the plan keeps its in-memory values, but the name and text below still
  // become the new file's.
  if (ReadTomlPlan(text, file_name, written, error)) {
    written.largest_pledge = household.plan.largest_pledge;
    household.plan = std::move(written);
  }
  household.file_name = file_name;
  household.file_text = std::move(text);
  return HouseholdSaveResult::kSaved;
}

std::string HouseholdFileName(const std::string& typed) {
  // For instance "home" gains the extension, while a name IsHouseholdPlanName accepts is kept as
  // typed.
  return IsHouseholdPlanName(typed) ? typed : typed + std::string(kHouseholdPlanExtension);
}

bool IsValidHouseholdName(const std::string& typed) {
  // Refuses "", ".plan" and " plan"; the loop below refuses "a/b", a tab (0x09) and DEL (0x7F).
  if (typed.empty() || typed.front() == '.' || typed.front() == ' ') return false;
  return std::none_of(typed.begin(), typed.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return c == '/' || code < 0x20 || code == 0x7F;
  });
}
