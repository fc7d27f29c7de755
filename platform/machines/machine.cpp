/*
 * Keeps the one installed backend and hands it out as whichever concern a caller asks for, and
 * stores the display's cursor as plain state shared by every backend.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

Backend* installed = nullptr;

// Aborts with a message when nothing is installed, so any service asked for before Install stops
// the program at once.
Backend& Installed() {
  if (installed == nullptr) {
    std::fputs("thornquillet: no machine backend installed\n", stderr);
    std::abort();
  }
  return *installed;
}

}  // namespace

void Install(Backend* backend) { installed = backend; }

// Each accessor returns the same object; Backend derives from all five interfaces, so the
// reference converts to the base asked for.
Display& TheDisplay() { return Installed(); }
Keyboard& TheKeyboard() { return Installed(); }
ClockAndSound& TheClock() { return Installed(); }
Printer& ThePrinter() { return Installed(); }
Files& TheFiles() { return Installed(); }

void Display::SetCursorShape(uint8_t start_line, uint8_t end_line) {
  cursor_.start_line = start_line;
  cursor_.end_line = end_line;
}

void Display::CursorShape(uint8_t& start_line, uint8_t& end_line) const {
  start_line = cursor_.start_line;
  end_line = cursor_.end_line;
}

void Display::SetCursorPosition(int column, int row) {
  cursor_.column = column;
  cursor_.row = row;
}

void Display::CursorPosition(int& column, int& row) const {
  column = cursor_.column;
  row = cursor_.row;
}

}  // namespace platform
