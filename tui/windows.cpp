/*
 * Opens framed pop-ups by copying the covered rectangle, with margins and shadow, into the
 * caller's SavedWindow together with the cursor, text colour and text window. It then draws the
 * frame and title and makes the inner rectangle the cleared text window. CloseWindow copies the
 * cells back and restores those settings, so windows must be closed innermost first for each to
 * restore what lay under it. On the monochrome display, frame and title are forced to light grey
 * on black.
 */
#include "tui/windows.h"

#include <cstring>
#include <string>

#include "platform/terminal/text_window.h"
#include "tui/screen.h"

namespace tui {
namespace {

struct FrameCharacters {
  char horizontal, vertical, top_left, top_right, bottom_left, bottom_right;
};

constexpr FrameCharacters kFrames[3] = {
    {' ', ' ', ' ', ' ', ' ', ' '},
    {'\xC4', '\xB3', '\xDA', '\xBF', '\xC0', '\xD9'},
    {'\xCD', '\xBA', '\xC9', '\xBB', '\xC8', '\xBC'},
};

// Looked up on every use, never kept: a page address outlives neither its machine nor a test.
uint8_t* Screen() { return platform::TheDisplay().Page(); }

void SaveArea(SavedWindow& window, int left, int top, int right, int bottom) {
  window.left = static_cast<uint8_t>(left);
  window.top = static_cast<uint8_t>(top);
  window.right = static_cast<uint8_t>(right);
  window.bottom = static_cast<uint8_t>(bottom);
  window.cursor_column = static_cast<uint8_t>(platform::WhereX());
  window.cursor_row = static_cast<uint8_t>(platform::WhereY());
  window.text_colour = platform::TextAttr();
  window.window_min = platform::WindowMin();
  window.window_max = platform::WindowMax();
  // Two bytes per cell: columns 10 to 29 give 40 bytes a row, copied one row at a time because a
  // rectangle narrower than the screen is not contiguous in the page.
  const int row_bytes = (right - left + 1) * 2;
  window.size = static_cast<uint16_t>(row_bytes * (bottom - top + 1));
  for (int row = top; row <= bottom; ++row) {
    std::memcpy(window.cells.data() + (row - top) * row_bytes,
                Screen() + platform::CellOffset(left, row), row_bytes);
  }
  window.open = true;
}

// Makes the inner rectangle the text window in the frame colour and clears it.
void EnterInside(int left, int top, int right, int bottom, int foreground, int background) {
  platform::SetTextWindow(left, top, right, bottom);
  platform::SetTextAttr(static_cast<uint8_t>(foreground + 16 * background));
  platform::ClearTextWindow();
}

void MonochromeColours(int& frame_foreground, int& frame_background, int& title_foreground,
                       int& title_background) {
  if (!IsMonochrome()) return;
  frame_foreground = title_foreground = 7;
  frame_background = title_background = 0;
}

// The columns between the inner rectangle and the outer edge: two blanks for style 0, and blank,
// line, blank for the framed styles.
int Margin(int style) { return style == 0 ? 2 : 3; }

}  // namespace

void DrawBox(int style, int x1, int y1, int x2, int y2, int frame_foreground,
             int frame_background, int title_foreground, int title_background,
             std::string_view title) {
  MonochromeColours(frame_foreground, frame_background, title_foreground, title_background);
  // Any unknown style draws the blank margin.
  if (style < 0 || style > 2) style = 0;
  const FrameCharacters& f = kFrames[style];
  if (style == 0) {
    const std::string blanks(static_cast<std::size_t>(x2 - x1 + 1), ' ');
    WriteAt(x1, y1, frame_foreground, frame_background, blanks);
    WriteAt(x1, y2, frame_foreground, frame_background, blanks);
    for (int row = y1 + 1; row < y2; ++row) {
      WriteAt(x1, row, frame_foreground, frame_background, "  ");
      WriteAt(x2 - 1, row, frame_foreground, frame_background, "  ");
    }
  } else {
    // The line fills all but a blank and a corner at each end: x1 10 and x2 30 give 21 cells and a
    // line of 18.
    const std::string line(static_cast<std::size_t>(x2 - x1 - 3), f.horizontal);
    WriteAt(x1, y1, frame_foreground, frame_background,
            std::string(" ") + f.top_left + line + f.top_right + ' ');
    WriteAt(x1, y2, frame_foreground, frame_background,
            std::string(" ") + f.bottom_left + line + f.bottom_right + ' ');
    const std::string side = std::string(" ") + f.vertical + ' ';
    for (int row = y1 + 1; row < y2; ++row) {
      WriteAt(x1, row, frame_foreground, frame_background, side);
      WriteAt(x2 - 2, row, frame_foreground, frame_background, side);
    }
  }
  title = title.substr(0, 80);
  const int length = static_cast<int>(title.size());
  // The title goes over the top line only when it fits between the corners; "Plan" with x1 10 and
  // x2 30 gives n 2 and starts at column 18.
  if (length > 0 && length <= x2 - x1 - 3) {
    const int n = length > 1 ? length / 2 : length;
    WriteAt(x1 + (x2 - x1) / 2 - n, y1, title_foreground, title_background, title);
  }
}

void ShadeCells(int column, int row, int count) {
  for (int i = 0; i < count; ++i) {
    uint8_t* cell = Screen() + platform::CellOffset(column + i, row);
    // AND 7 keeps the character and the foreground's low three bits, so the background turns black
    // and a bright foreground dims.
    cell[1] &= 7;
  }
}

void OpenWindow(SavedWindow& window, int style, int left, int top, int right, int bottom,
                int frame_foreground, int frame_background, int title_foreground,
                int title_background, std::string_view title) {
  MonochromeColours(frame_foreground, frame_background, title_foreground, title_background);
  const int margin = Margin(style);
  // Saved before drawing, so closing also removes the margins and the frame's top and bottom rows.
  SaveArea(window, left - margin, top - 1, right + margin, bottom + 1);
  DrawBox(style, left - margin, top - 1, right + margin, bottom + 1, frame_foreground,
          frame_background, title_foreground, title_background, title);
  EnterInside(left, top, right, bottom, frame_foreground, frame_background);
}

void OpenShadowWindow(SavedWindow& window, int style, int left, int top, int right, int bottom,
                      int frame_foreground, int frame_background, int title_foreground,
                      int title_background, std::string_view title) {
  MonochromeColours(frame_foreground, frame_background, title_foreground, title_background);
  const int margin = Margin(style);
  const int area_left = left - margin, area_top = top - 1;
  const int area_right = right + margin + 2, area_bottom = bottom + 2;
  SaveArea(window, area_left, area_top, area_right, area_bottom);
  // The shadow is saved with the frame, so closing removes it too. The bottom shadow starts two
  // columns right of the frame: an area from 10 to 40 shades 29 cells, columns 12 to 40.
  ShadeCells(area_left + 2, area_bottom, area_right - area_left - 1);
  // The right shadow starts one row below the frame's top and runs down to the frame's bottom row,
  // which leaves the cells beside the top corner unshaded.
  for (int row = top; row <= bottom + 1; ++row) ShadeCells(area_right - 1, row, 2);
  DrawBox(style, area_left, area_top, area_right - 2, area_bottom - 1, frame_foreground,
          frame_background, title_foreground, title_background, title);
  EnterInside(left, top, right, bottom, frame_foreground, frame_background);
}

void CloseWindow(SavedWindow& window) {
  // A second close of the same record does nothing.
  if (!window.open) return;
  const int row_bytes = (window.right - window.left + 1) * 2;
  for (int row = window.top; row <= window.bottom; ++row) {
    std::memcpy(Screen() + platform::CellOffset(window.left, row),
                window.cells.data() + (row - window.top) * row_bytes, row_bytes);
  }
  platform::SetTextAttr(window.text_colour);
  platform::SetTextWindowCorners(window.window_min, window.window_max);
  // The cursor goes back last, after the text window, because it was saved relative to that
  // window.
  platform::GotoXY(window.cursor_column, window.cursor_row);
  window.open = false;
}

}  // namespace tui
