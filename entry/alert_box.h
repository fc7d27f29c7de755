// The error box of the plan screens.
#pragma once

#include <string>
#include <string_view>

#include "plan/plan.h"

// Shows the message (cut to 72 characters, so that the box and its shadow fit on the screen)
// centred in a red box on row 5 with three beeps and waits for Esc; every other key is ignored.
// A message of several lines (parted by "\n") gets a box of as many rows.
void AlertBox(std::string_view message);
// Every message of the plan screens ends by saying how to close its box.
inline const std::string kPressEsc = "     Press <Esc> ";
// The second line of a message that refuses a value only because a `.TQL` plan cannot hold it:
// a household plan holds more, and this is how the user makes one. No wider than the shortest
// such message, so the message's own row stays as it always was.
inline const std::string kHouseholdPlanHint =
    "\n A household plan holds more: File Options, then H ";
