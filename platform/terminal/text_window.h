// The run time's text window: a rectangle of the screen that clearing and relative cursor
// positioning refer to, and the current text attribute used for clearing.
#pragma once

#include <cstdint>

namespace platform {

// Corners are packed as the run time keeps them: low byte column - 1, high byte row - 1.
uint16_t WindowMin();
uint16_t WindowMax();
void SetTextWindow(int left, int top, int right, int bottom);  // 1-based, inclusive
void SetTextWindowCorners(uint16_t window_min, uint16_t window_max);

uint8_t TextAttr();
void SetTextAttr(uint8_t attribute);

// Blanks the text window in the text attribute and puts the cursor at its top-left cell.
void ClearTextWindow();
// Cursor position relative to the text window (1-based); GotoXY ignores positions outside it.
int WhereX();
int WhereY();
void GotoXY(int x, int y);

// Restores the start-up state: whole screen, light grey on black.
void ResetTextWindow();

}  // namespace platform
