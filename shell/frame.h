// The permanent program frame.
#pragma once

#include "tui/windows.h"

// Draws the frame with line style 1 (single) or 2 (double), saving the screen under it.
void DrawProgramFrame(int line_style);
// Puts back the screen from before the frame.
void RemoveProgramFrame();
// Drops the saved screen without putting it back, as before the frame was ever drawn.
void ForgetProgramFrame();
