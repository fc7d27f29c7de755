// A household plan's own file: loading a `.toml` plan into the planner and saving the planner's
// plan to one, over the text a person may have written.
#pragma once

#include <string>

#include "plan/held_plan.h"

// Reads the file into `household` (its name and text kept for the next save). False with the
// reader's message (the file, line and column, the reason and the line quoted) when the file
// cannot be used; `household` is then as it was.
bool LoadHouseholdFile(const std::string& file_name, HouseholdPlan& household,
                       std::string& error);

enum class HouseholdSaveResult : uint8_t { kSaved, kNotCreated, kWriteFailed };

// Writes the plan under `file_name` through the safe replacing routine. Over the file the plan
// came from, only the values that changed and the tables of debts and one-time payments added
// or removed change: comments, blank lines and the order of keys stay. Under any other name the
// file is written whole. On success the plan's file is that name and text; on failure `reason`
// receives the input/output result and the plan is as it was.
HouseholdSaveResult SaveHouseholdFile(const std::string& file_name, HouseholdPlan& household,
                                      int& reason);

// The text the save would write: over the plan's own file text when `file_name` is its file.
std::string HouseholdFileText(const std::string& file_name, const HouseholdPlan& household);

// The name a typed household file name is saved under: the ".toml" extension added when the
// name does not end in it already.
std::string HouseholdFileName(const std::string& typed);
// A typed name the household save takes: a name in the current folder (no "/"), not empty, not
// starting with a point or a blank, no control characters.
bool IsValidHouseholdName(const std::string& typed);
