// The boxes File Options shows for a household plan: the name of its `.toml` file and why a
// plan file could not be used.
#pragma once

#include <string>

#include "files/file_dialogs.h"

// Asks for the name of the household plan's file, offering `offered`; false after Esc. The name
// is at most kHouseholdNameCells characters and ".toml" is added when it is not typed.
bool AskHouseholdFileName(FileOptionsState& state, const std::string& offered,
                          std::string& file_name);
constexpr int kHouseholdNameCells = 40;

// A message of a plan file's reader ("file:line:column: reason", then the line quoted) in the
// alert box, its lines wrapped to fit; closed with any key.
void ShowPlanFileRefusal(const std::string& message);
