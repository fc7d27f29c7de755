// The frame's status line (row 24) and file-name field (row 2), which every screen writes.
#pragma once

#include <string_view>

#include "plan/plan.h"

// Blanks columns 4 to 78 of row 24.
void ClearStatusLine();
// Clears the status line and shows a prompt or key line centred on it in light grey.
void ShowStatusText(std::string_view text);
// Upper-cases the plan's file name in place and shows it at column 11 of row 2.
void ShowFileName(Plan& plan);
// A household plan's file name (UTF-8, its letters as typed) in the same place, cut with a mark
// where it does not fit; "????????" before it has one.
void ShowFileName(std::string_view household_file_name);

// A file name of today (UTF-8) as `width` cells of the text page show it: whole where it fits,
// otherwise its first width - 1 characters and the mark "\xAF" that says it goes on.
std::string FittedFileName(std::string_view utf8_name, int width);

// A notice a screen leaves behind when it returns, saying why something did nothing: the main
// menu keeps it on the status line until the next key instead of writing its description over
// it. Clearing the status line ends it.
void ShowStatusNotice(std::string_view text);
bool StatusNoticeShown();

struct StatusLineState {
  bool notice_shown = false;
};
void ResetStatusLineState();
