// Brings the terminal's screen in line with the text page: only the cells that changed since
// the last frame, with as few colour changes and cursor moves as it can, in one string of
// bytes the caller writes at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace platform {

// How this terminal shows the cursor; empty strings where it cannot.
struct CursorControls {
  std::string hide;
  std::string show;
  std::string underline;  // the normal text cursor
  std::string block;      // the insert-mode cursor
};

class CellDiffWriter {
 public:
  // A monochrome writer shows the attributes as the monochrome display does (intensity,
  // underline, reverse, invisible, blink) instead of as colours.
  CellDiffWriter(bool monochrome, CursorControls cursor_controls);

  // The bytes that change the terminal from the last frame to this page and cursor; empty when
  // nothing changed. The page is kPageBytes character/attribute pairs.
  std::string Frame(const uint8_t* page, const PageCursor& cursor);
  // The terminal's screen is no longer known (first frame, after a suspension or a resize):
  // the next frame clears it and draws every cell.
  void Invalidate();
  // Centres the page in a window of this many columns and rows, the cells around it left blank
  // (0 x 0, a window of unknown size: the top-left corner); the next frame draws it there.
  void PlaceIn(int columns, int rows);

 private:
  enum class CursorLook { kUnknown, kHidden, kUnderline, kBlock };

  void MoveTo(std::string& out, int column, int row);
  void SetPen(std::string& out, uint8_t attribute);
  void ShowCursor(std::string& out, const PageCursor& cursor);

  bool monochrome_;
  CursorControls cursor_controls_;
  std::array<uint8_t, kPageBytes> shown_{};
  bool screen_known_ = false;
  int pen_ = -1;                          // attribute the terminal draws with; -1 unknown
  int at_column_ = 0, at_row_ = 0;        // the terminal's cursor in the window; 0 unknown
  int left_margin_ = 0, top_margin_ = 0;  // blank columns and rows before the page
  CursorLook cursor_look_ = CursorLook::kUnknown;
};

}  // namespace platform
