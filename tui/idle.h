// The idle refresh run while a key is awaited (clock and lock-key indicators).
#pragma once

namespace tui {

// One pass of the refresh; ReadKeyCode calls it while it waits.
void IdleUpdate();
// Keyboard module start-up: chooses the clock layout and re-arms the indicators.
void KeyboardModuleStartup();

}  // namespace tui
