// The error box of the plan screens.
#pragma once

#include <string>
#include <string_view>

#include "plan/plan.h"

// Shows the message (cut to 72 characters, so that the box and its shadow fit on the screen)
// centred in a red box on row 5 with three beeps and waits for Esc; every other key is ignored.
void AlertBox(std::string_view message);
// Every message of the plan screens ends by saying how to close its box.
inline const std::string kPressEsc = "     Press <Esc> ";
