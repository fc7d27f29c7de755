#include "tui/idle.h"

// The clock and the lock-key indicators are not shown yet; the idle pass does nothing.
void tui::IdleUpdate() {}
void tui::KeyboardModuleStartup() {}
