// The file picker: one file of the current directory chosen from a scrolling grid of names.
#pragma once

#include <string>
#include <string_view>

// Returns the chosen file's name as it is on disk, followed by blanks to 13 characters (the
// blanks are not part of the name); an empty text after Esc or when no file matches.
std::string PickFile(std::string_view pattern);

// Offers the plan files of the current directory, `.TQL` and `.toml`; returns the chosen file's
// name as it is on disk (no padding), empty after Esc or when there is none. A folder without
// household plan files shows exactly PickFile("*.TQL"); the household plan files follow the
// `.TQL` names, and while the highlight is on a name its grid cell cuts, the frame's bottom edge
// shows it whole.
std::string PickPlanFile();
