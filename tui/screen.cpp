/*
 * Writes characters and attributes straight into the display page, two bytes per cell, character
 * then attribute, and drives the cursor shape and the speaker through the platform. Each writer
 * turns an out-of-range column or row into 1 rather than clamping it.
 */
#include "tui/screen.h"

#include <algorithm>

#include "platform/platform.h"

namespace tui {
namespace {

constexpr std::size_t kMaxText = 80;

// Column 0 and column 85 both become 1, not the nearest edge.
int ValidColumn(int column) { return (column < 1 || column > platform::kColumns) ? 1 : column; }
int ValidRow(int row) { return (row < 1 || row > platform::kRows) ? 1 : row; }

uint8_t* Cell(int column, int row) {
  return platform::TheDisplay().Page() + platform::CellOffset(column, row);
}

uint8_t Attribute(int foreground, int background) {
  // Foreground in the low four bits, background above them: 14 on 4 gives 78.
  return static_cast<uint8_t>(foreground + 16 * background);
}

// Stores the text from the cell onwards; the caller has made the position valid.
void Store(int column, int row, uint8_t attribute, std::string_view text) {
  uint8_t* cell = Cell(column, row);
  for (char c : text) {
    cell[0] = static_cast<uint8_t>(c);
    cell[1] = attribute;
    cell += 2;
  }
}

}  // namespace

uint16_t VideoSegment() {
  return platform::TheDisplay().VideoMode() == platform::kMonochromeMode ? kMonochromeSegment
                                                                        : kColourSegment;
}

bool IsMonochrome() { return VideoSegment() == kMonochromeSegment; }

void CursorNormal() {
  if (IsMonochrome()) {
    platform::TheDisplay().SetCursorShape(12, 13);
  } else {
    platform::TheDisplay().SetCursorShape(6, 7);
  }
}

void CursorBlock() { platform::TheDisplay().SetCursorShape(0, IsMonochrome() ? 13 : 7); }

void CursorHide() { platform::TheDisplay().SetCursorShape(0x20, 0); }

void ShowScreen() { platform::TheDisplay().ShowPage(); }

void WriteAt(int column, int row, int foreground, int background, std::string_view text) {
  text = text.substr(0, kMaxText);
  column = ValidColumn(column);
  row = ValidRow(row);
  // Only the bottom row is cut at the screen's right edge, where a text would run past the page;
  // on other rows a long text continues onto the next row. From column 75 at most 6 characters
  // remain.
  if (row == platform::kRows) text = text.substr(0, static_cast<std::size_t>(81 - column));
  Store(column, row, Attribute(foreground, background), text);
}

void WriteCentred(int row, int foreground, int background, std::string_view text) {
  text = text.substr(0, kMaxText);
  if (IsMonochrome()) {
    foreground = 7;
    background = 0;
  }
  row = ValidRow(row);
  // An odd length is rounded up before halving: 5 characters give n 6 and start at column 38,
  // while 80 characters start at 1.
  const int n = static_cast<int>(text.size()) + static_cast<int>(text.size() % 2);
  Store(41 - n / 2, row, Attribute(foreground, background), text);
}

void PaintAttr(int column, int row, int foreground, int background, uint16_t count) {
  column = ValidColumn(column);
  row = ValidRow(row);
  // The cells from this position to the end of the 80 by 25 page: row 25, column 1 leaves 80.
  const int remaining = 2081 - 80 * row - column;
  const int cells = std::min<int>(count, remaining);
  uint8_t* cell = Cell(column, row);
  const uint8_t attribute = Attribute(foreground, background);
  for (int i = 0; i < cells; ++i) cell[i * 2 + 1] = attribute;
}

void PaintNormal(int column, int row, uint16_t count) { PaintAttr(column, row, 7, 0, count); }
void PaintReverse(int column, int row, uint16_t count) { PaintAttr(column, row, 0, 7, count); }

void Beep(int hertz, int milliseconds, int pause_milliseconds) {
  platform::TheClock().Sound(hertz);
  platform::TheClock().Delay(milliseconds);
  platform::TheClock().NoSound();
  // A pause of zero or less is skipped.
  if (pause_milliseconds > 0) platform::TheClock().Delay(pause_milliseconds);
}

// A paste can bring hundreds of refused characters at once; waiting out each tone would hold
// the keys behind them for seconds. With keys already waiting the bell rings and the next key
// is taken at once.
void RefuseBeep() {
  if (!platform::TheKeyboard().KeyWaiting()) {
    Beep(1100, 15);
    return;
  }
  // Sound is switched off straight away with no Delay in between, so no time is spent before the
  // next key is read.
  platform::TheClock().Sound(1100);
  platform::TheClock().NoSound();
}

void AlertBeeps() {
  for (int i = 0; i < 3; ++i) Beep(777, 50, 25);
}

}  // namespace tui
