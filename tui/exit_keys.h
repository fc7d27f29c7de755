// The keys that end a field edit, shared by both field editors and their callers.
#pragma once

#include <cstdint>

namespace tui {

// How an edit ended: the character or scan code of the key.
enum ExitKey : uint8_t {
  kExitNone = 0,  // set by callers to ask a field again after a rejected value
  kExitTab = 9,
  kExitEnter = 13,
  kExitShiftTab = 15,
  kExitEsc = 27,
  kExitF7 = 65,
  kExitUp = 72,
  kExitDown = 80,
};

}  // namespace tui
