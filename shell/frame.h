// The permanent program frame and the status line inside it.
#pragma once

#include <string_view>

#include "tui/windows.h"

// Draws the frame with line style 1 (single) or 2 (double), saving the screen under it.
void DrawProgramFrame(int line_style);
// Puts back the screen from before the frame.
void RemoveProgramFrame();
// Blanks columns 4 to 78 of row 24.
void ClearStatusLine();
// Clears the status line and shows a prompt or key line centred on it in light grey.
void ShowStatusText(std::string_view text);
// Upper-cases the plan's file name in place and shows it at column 11 of row 2.
void ShowFileName();
