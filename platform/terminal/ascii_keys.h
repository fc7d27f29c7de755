// The key code pair a US keyboard gives for an ordinary character (Enter, Esc, Tab, Backspace,
// printable ASCII and the control letters).
#pragma once

#include "platform/platform.h"

namespace platform {

KeyCode KeyOfCharacter(uint8_t character);
KeyCode ExtendedKey(uint8_t scan);

}  // namespace platform
