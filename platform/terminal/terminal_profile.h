// What the terminal in use can do, read from its terminfo entry: how to take the screen over and
// give it back, whether to show colours, how to show, hide and shape the cursor, how to ring.
#pragma once

#include <string>

#include "platform/terminal/terminal_writer.h"

namespace platform {

struct TerminalProfile {
  bool colour = true;        // 8 colours or more, NO_COLOR not set; else the monochrome display
  bool alternate_screen = false;
  std::string enter;         // takes the screen over
  std::string leave;         // gives the screen back (blank without an alternate screen)
  CursorControls cursor;
  std::string ring;          // the bell
};

// Reads the entry of the named terminal (nullptr: $TERM). False with a reason when there is
// none or the terminal cannot place its cursor, which a full-screen program needs.
bool LoadTerminalProfile(const char* terminal_name, TerminalProfile& profile, std::string& error);

}  // namespace platform
