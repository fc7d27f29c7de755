// A machine for one command run from the shell: the real clock and files, and nothing else. The
// page is never shown, no key ever arrives and there is no printer, so a command can use the
// planner's file and report code without taking the terminal.
#pragma once

#include "platform/platform.h"

namespace platform {

class BatchBackend final : public Backend {
 public:
  BatchBackend() { BlankPage(page_); }

  uint8_t VideoMode() override { return kColourMode; }
  uint8_t* Page() override { return page_; }
  bool KeyWaiting() override { return false; }
  // Nobody is at the keyboard: whatever asks gets Esc, the key that gives up without storing.
  KeyCode ReadKey() override { return KeyCode{27, 1}; }
  void WaitForInput(int timeout_ms) override {}
  uint8_t KeyboardFlags() override { return 0; }
  DateTime Now() override;
  void Delay(int milliseconds) override {}
  void Sound(int hertz) override {}
  void NoSound() override {}
  std::string ProgramPath() override { return std::string(); }
  int PrinterWrite(const uint8_t* bytes, std::size_t count) override { return kIoDeviceWriteFault; }

 private:
  uint8_t page_[kPageBytes];
};

// True when standard output is a terminal and the user has not asked for plain text with a
// non-empty NO_COLOR variable.
bool StandardOutputTakesColour();

}  // namespace platform
