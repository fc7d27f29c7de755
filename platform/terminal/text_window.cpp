/*
 * Keeps the run time's one text window and text attribute in a single function-local state that
 * every function here reads or changes. The corners are held 1-based and inclusive. WindowMin,
 * WindowMax and SetTextWindowCorners turn them into and out of the packed form. SetTextWindow
 * checks its corners and puts the cursor at the top-left cell. ClearTextWindow writes blanks
 * straight into the display page, and WhereX, WhereY and GotoXY turn window-relative positions
 * into screen positions and back.
 */
#include "platform/terminal/text_window.h"

#include "platform/platform.h"

namespace platform {
namespace {

struct TextWindowState {
  int left = 1, top = 1, right = kColumns, bottom = kRows;
  uint8_t attribute = 0x07;
};

TextWindowState& State() {
  static TextWindowState state;
  return state;
}

// Column 10, row 3 packs as (2 << 8) | 9 = 0x0209.
uint16_t Pack(int column, int row) { return static_cast<uint16_t>(((row - 1) << 8) | (column - 1)); }

}  // namespace

uint16_t WindowMin() { return Pack(State().left, State().top); }
uint16_t WindowMax() { return Pack(State().right, State().bottom); }

void SetTextWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kColumns || bottom > kRows || left > right || top > bottom) {
    return;  // the run time ignores an impossible window
  }
  TextWindowState& s = State();
  s.left = left;
  s.top = top;
  s.right = right;
  s.bottom = bottom;
  TheDisplay().SetCursorPosition(left, top);
}

// Unlike SetTextWindow, this checks no bounds and leaves the cursor where it is.
void SetTextWindowCorners(uint16_t window_min, uint16_t window_max) {
  TextWindowState& s = State();
  s.left = (window_min & 0xFF) + 1;
  s.top = (window_min >> 8) + 1;
  s.right = (window_max & 0xFF) + 1;
  s.bottom = (window_max >> 8) + 1;
}

uint8_t TextAttr() { return State().attribute; }
void SetTextAttr(uint8_t attribute) { State().attribute = attribute; }

void ClearTextWindow() {
  const TextWindowState& s = State();
  uint8_t* page = TheDisplay().Page();
  for (int row = s.top; row <= s.bottom; ++row) {
    for (int column = s.left; column <= s.right; ++column) {
      // Each cell is two bytes, the character and then its attribute.
      uint8_t* cell = page + CellOffset(column, row);
      cell[0] = ' ';
      cell[1] = s.attribute;
    }
  }
  TheDisplay().SetCursorPosition(s.left, s.top);
}

int WhereX() {
  int column = 1, row = 1;
  TheDisplay().CursorPosition(column, row);
  // A cursor in column 12 of a window whose left edge is column 5 reads as x = 8.
  return column - State().left + 1;
}

int WhereY() {
  int column = 1, row = 1;
  TheDisplay().CursorPosition(column, row);
  return row - State().top + 1;
}

void GotoXY(int x, int y) {
  const TextWindowState& s = State();
  // With left = 5, x = 3 lands in screen column 7.
  const int column = s.left + x - 1;
  const int row = s.top + y - 1;
  if (x < 1 || y < 1 || column > s.right || row > s.bottom) return;
  TheDisplay().SetCursorPosition(column, row);
}

void ResetTextWindow() {
  TextWindowState& s = State();
  // Only the window and attribute return to their defaults; the cursor stays put.
  s = TextWindowState{};
}

}  // namespace platform
