// Runs a program on the real terminal: the video page is drawn on the terminal and the
// terminal's keys arrive as keyboard key codes.
#pragma once

#include <string>

namespace platform {

// Checks that standard input and output are a terminal (otherwise one line on standard error
// and exit code 1, touching nothing), takes the terminal over, installs the terminal backend,
// runs the program and gives the terminal back exactly as it was, also when a signal ends the
// program. Returns the program's exit code.
// `before_screen`, when given, runs first, with the backend installed but the terminal not yet
// taken, so it must neither show anything nor read keys: it is for start-up steps that may stop
// the program. A non-zero result ends the program with that exit code and `report` as one line
// on standard error, the terminal untouched.
int RunOnTerminal(int (*program)(), int (*before_screen)(std::string& report) = nullptr);

}  // namespace platform
