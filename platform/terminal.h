// Runs a program on the real terminal: the video page is drawn on the terminal and the
// terminal's keys arrive as keyboard key codes.
#pragma once

namespace platform {

// Checks that standard input and output are a terminal (otherwise one line on standard error
// and exit code 1, touching nothing), takes the terminal over, installs the terminal backend,
// runs the program and gives the terminal back exactly as it was, also when a signal ends the
// program. Returns the program's exit code.
int RunOnTerminal(int (*program)());

}  // namespace platform
