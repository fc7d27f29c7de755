// The movement rules of the file picker's grid: which entry is highlighted and where the page
// starts after a cursor key. The page shows up to 32 entries, four to a row; it always starts at
// the first entry of the list or at an entry whose position is a multiple of 4, so every grid
// column holds the entries of one remainder by 4.
#pragma once

#include <cstdint>

#include "files/file_list.h"

constexpr int kGridColumns = 4;
constexpr int kGridRows = 8;
constexpr int kPageEntries = kGridColumns * kGridRows;

struct PickerPage {
  FileEntry* first_shown = nullptr;
  FileEntry* last_shown = nullptr;
  FileEntry* highlighted = nullptr;
};

enum class PickerChange : uint8_t {
  kNone,       // nothing to redraw
  kHighlight,  // the highlight moved within the page
  kPage,       // the page must be drawn again
};

// The page at the start of the pick loop: from the first entry, which is highlighted.
PickerPage FirstPage(const FileList& list);
// Applies the rule of the key with this scan code (Left, Right, Up, Down, PgUp, PgDn; other
// keys change nothing) and says what must be redrawn.
PickerChange MoveHighlight(const FileList& list, PickerPage& page, uint8_t scan);
