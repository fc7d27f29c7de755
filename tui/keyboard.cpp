// Key input. Kept apart from the screen writers because waiting for a key drives the idle
// refresh (clock and indicators), which itself writes through the screen writers.
#include "platform/platform.h"
#include "tui/idle.h"
#include "tui/screen.h"

namespace tui {

void ReadKeyCode(uint8_t& character, uint8_t& scan, uint8_t no_idle) {
  platform::Keyboard& keyboard = platform::TheKeyboard();
  // Every call makes at least one idle pass, also when the key was typed ahead, so the clock
  // and indicators are never left stale by fast typing; between passes the wait sleeps on the
  // input until the clock's next second instead of spinning. Without the refresh nothing is
  // due, so it sleeps until a key comes.
  for (;;) {
    if (no_idle == 0) IdleUpdate();
    if (keyboard.KeyWaiting()) break;
    keyboard.WaitForInput(no_idle == 0 ? IdleSleepMilliseconds() : -1);
  }
  const platform::KeyCode key = keyboard.ReadKey();
  character = key.character;
  scan = key.scan;
}

void FlushKeyboard() {
  platform::Keyboard& keyboard = platform::TheKeyboard();
  while (keyboard.KeyWaiting()) keyboard.ReadKey();
}

}  // namespace tui
