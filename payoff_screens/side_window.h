// The frame the results screen's two side windows share (strategies side by side, payoff dates):
// a window over the program frame's inside, sized to its lines, with its lines cut to its width
// and a note on its bottom frame line; and the view of a list longer than the window.
#pragma once

#include <string>
#include <string_view>

#include "tui/windows.h"

namespace side_window {

constexpr int kLeft = 4, kRight = 77;  // the frame stands on the program frame's sides
constexpr int kWidth = kRight - kLeft + 1;
constexpr int kTop = 4;
constexpr int kMostLines = 19;  // rows 4 to 22: the frame's bottom line is the program frame's

constexpr int kBackground = 1;
constexpr int kHeadingColour = 14, kLineColour = 15, kNoteColour = 11;
constexpr int kBarForeground = 0, kBarBackground = 7;

// Opens the window for `lines` lines (at most kMostLines) with the title on its top line.
void Open(tui::SavedWindow& window, std::string_view title, int lines);
// Line `line` (0 = the first) of the window: the code page text padded with blanks, or cut to
// the width with ">" in its last column where it continues.
void WriteLine(int line, std::string_view text, int foreground);
void PaintLine(int line, int foreground, int background);
// A short text on the bottom frame line near its right end; an empty text clears it.
void ShowFrameNote(int lines, std::string_view text);
// " creditors 1-16 of 30 " when not all of a list shows, else "".
std::string RangeNote(std::string_view what, int first, int shown, int total);

// Which lines of a list of `total` the window shows, `shown` at a time.
struct ScrollView {
  int first = 0;
  int shown = 0;
  int total = 0;

  // Up/Down one line, PgUp/PgDn one window, Home/End the ends; false for any other key or when
  // the view cannot move.
  bool Move(uint8_t scan);
  // PgUp/PgDn only: the keys that turn a list under a bar that Up and Down move.
  bool Page(uint8_t scan);
};

}  // namespace side_window
