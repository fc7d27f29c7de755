// Pop-up windows that save what they cover (cells, cursor, text window, text colour) and put
// it all back when closed. Windows nest and are closed in the reverse order of opening. The
// module keeps no state of its own: it asks the display for the page on every use, so it needs
// no start-up and never holds on to the page of a machine that is gone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace tui {

// Owned by the caller from opening to closing. The saved cells live in the record itself, so
// opening a window can never fail for want of memory.
struct SavedWindow {
  uint8_t left = 0, top = 0, right = 0, bottom = 0;  // the saved area, screen positions
  uint8_t cursor_column = 0, cursor_row = 0;         // relative to the text window at opening
  uint8_t text_colour = 0;
  uint16_t window_min = 0, window_max = 0;           // the text window in effect at opening
  uint16_t size = 0;                                 // bytes of saved cells
  bool open = false;
  std::array<uint8_t, platform::kPageBytes> cells{};
};

// Frame styles: 0 blank margin, 1 single line, 2 double line. (left, top, right, bottom) is
// the inner rectangle the caller writes into; it becomes the text window.
void OpenWindow(SavedWindow& window, int style, int left, int top, int right, int bottom,
                int frame_foreground, int frame_background, int title_foreground,
                int title_background, std::string_view title);
// The same with a shadow two columns wide to the right and one row deep below.
void OpenShadowWindow(SavedWindow& window, int style, int left, int top, int right, int bottom,
                      int frame_foreground, int frame_background, int title_foreground,
                      int title_background, std::string_view title);
void CloseWindow(SavedWindow& window);

// Draws a frame whose outer edge is the rectangle (x1, y1)-(x2, y2).
void DrawBox(int style, int x1, int y1, int x2, int y2, int frame_foreground,
             int frame_background, int title_foreground, int title_background,
             std::string_view title);
// Dims count cells from the cell on: attribute AND 7.
void ShadeCells(int column, int row, int count);

}  // namespace tui
