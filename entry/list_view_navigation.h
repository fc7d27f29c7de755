// How the arrow keys move the highlight bar over the two-column creditor table.
#pragma once

#include <cstdint>

// The record the bar moves to from `selected` (1..count) for an arrow key's scan code; any
// other scan code leaves it where it is. Left and Right run through the records in number
// order; Up and Down stay in the bar's column (odd or even records); all four wrap.
int ArrowKeyTarget(int count, int selected, uint8_t scan);
