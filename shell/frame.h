// The permanent program frame and the status line inside it.
#pragma once

#include "tui/windows.h"

// Draws the frame with line style 1 (single) or 2 (double), saving the screen under it.
void DrawProgramFrame(int line_style);
// Puts back the screen from before the frame.
void RemoveProgramFrame();
// Blanks columns 4 to 78 of row 24.
void ClearStatusLine();
// Upper-cases the plan's file name in place and shows it at column 11 of row 2.
void ShowFileName();
