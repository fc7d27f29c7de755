// Holds the terminal for the program: raw keyboard, the program's own screen, and the promise to
// give both back on every way out (normal end, termination signals, crashes as far as possible)
// and around a suspension with Ctrl-Z.
#pragma once

#include <string>

#include "platform/terminal/terminal_profile.h"

namespace platform {

// Takes the terminal on standard input and output: keys arrive unprocessed (Ctrl-C and
// Ctrl-Backslash are keys like any other; Ctrl-Z still suspends), the profile's enter sequence
// is sent, and signal handlers stand ready to give the terminal back. False with a reason when
// the terminal's modes cannot be read or set.
bool EnterTerminalSession(const TerminalProfile& profile, std::string& error);
// Gives the terminal back exactly as it was found and removes the handlers. Safe to repeat.
void LeaveTerminalSession();

// Becomes readable when a signal asks the program to look at the terminal again.
int TerminalWakeDescriptor();

struct TerminalEvents {
  bool resized = false;  // the window changed size
  bool resumed = false;  // the program came back from a suspension: the screen must be redrawn
};
// What happened since the last call; empties the wake descriptor.
TerminalEvents TakeTerminalEvents();

}  // namespace platform
