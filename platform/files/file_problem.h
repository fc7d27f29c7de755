// How the programs name a file and what went wrong with it, in their messages.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The reason behind an input/output result, as the system would give it: "permission denied",
// "no space left on device", "not a regular file".
const char* IoResultReason(int io_result);

// "BUDGET.TQL is not a regular file", "payoff.svg: no space left on device": what the
// command-line messages say about a file, with its name shown as ShownName shows it.
std::string FileProblemText(const std::string& name, int io_result);

// Text from the command line or the disk as it may be shown on a terminal: control characters
// (C0, DEL and C1) and bytes that are not UTF-8 become \xHH, so a name can never move the
// cursor, clear the screen or change the terminal's settings.
std::string ShownName(std::string_view text);

}  // namespace platform
