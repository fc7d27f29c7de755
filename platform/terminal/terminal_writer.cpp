#include "platform/terminal/terminal_writer.h"

#include <algorithm>

#include "platform/terminal/terminal_glyphs.h"

namespace platform {
namespace {

constexpr uint8_t kBlinkBit = 0x80;
constexpr uint8_t kIntensityBit = 0x08;

// Text-mode colour numbers count blue as 1 and red as 4; ANSI counts them the other way round.
int AnsiColour(int colour) { return (colour & 2) | ((colour & 1) << 2) | ((colour & 4) >> 2); }

// How the monochrome display shows an attribute: foreground 0 on background 0 is invisible,
// foreground 1 on background 0 is underlined; the intensity and blink bits add to any of them.
// A red, magenta, brown or grey background (light grey behind black text among them, the
// display's own reverse video) is shown in reverse video: the screens mark highlight bars and
// the field being edited with those backgrounds, and would otherwise lose them on a terminal
// without colours.
enum MonochromeLook : int { kBold = 1, kUnderline = 2, kReverse = 4, kBlink = 8, kInvisible = 16 };

constexpr int kFirstReverseBackground = 4;  // red; then magenta, brown and grey

int MonochromeLookOf(uint8_t attribute) {
  const int foreground = attribute & 0x07;
  const int background = (attribute >> 4) & 0x07;
  if (foreground == 0 && background == 0) return kInvisible;
  int look = 0;
  if (background >= kFirstReverseBackground) look |= kReverse;
  if (foreground == 1 && background == 0) look |= kUnderline;
  if (attribute & kIntensityBit) look |= kBold;
  if (attribute & kBlinkBit) look |= kBlink;
  return look;
}

void AppendNumber(std::string& out, int number) { out += std::to_string(number); }

}  // namespace

CellDiffWriter::CellDiffWriter(bool monochrome, CursorControls cursor_controls)
    : monochrome_(monochrome), cursor_controls_(std::move(cursor_controls)) {}

void CellDiffWriter::Invalidate() { screen_known_ = false; }

void CellDiffWriter::PlaceIn(int columns, int rows) {
  left_margin_ = std::max(0, (columns - kColumns) / 2);
  top_margin_ = std::max(0, (rows - kRows) / 2);
  Invalidate();
}

// Takes a cell of the page and moves the terminal's cursor to where the window shows it.
void CellDiffWriter::MoveTo(std::string& out, int column, int row) {
  column += left_margin_;
  row += top_margin_;
  if (at_row_ == row && at_column_ == column) return;
  if (at_row_ == row && at_column_ != 0 && at_column_ < column) {
    out += "\x1B[";
    if (column - at_column_ > 1) AppendNumber(out, column - at_column_);
    out += 'C';
  } else if (column == 1 && row == 1) {
    out += "\x1B[H";
  } else {
    out += "\x1B[";
    AppendNumber(out, row);
    out += ';';
    AppendNumber(out, column);
    out += 'H';
  }
  at_column_ = column;
  at_row_ = row;
}

void CellDiffWriter::SetPen(std::string& out, uint8_t attribute) {
  if (monochrome_) {
    const int look = MonochromeLookOf(attribute) & ~kInvisible;  // invisible cells draw blanks
    if (look == pen_) return;
    out += "\x1B[0";
    if (look & kBold) out += ";1";
    if (look & kUnderline) out += ";4";
    if (look & kBlink) out += ";5";
    if (look & kReverse) out += ";7";
    out += 'm';
    pen_ = look;
    return;
  }
  if (attribute == pen_) return;
  // After a clear the terminal's pen is the default one: colours unknown, no blinking.
  const bool known = pen_ >= 0;
  const int old = known ? pen_ : 0;
  std::string parts;
  const auto add = [&parts](int code) {
    if (!parts.empty()) parts += ';';
    AppendNumber(parts, code);
  };
  if (!known || (old & 0x0F) != (attribute & 0x0F)) {
    add(((attribute & kIntensityBit) ? 90 : 30) + AnsiColour(attribute & 0x07));
  }
  if (!known || (old & 0x70) != (attribute & 0x70)) add(40 + AnsiColour((attribute >> 4) & 0x07));
  if ((old & kBlinkBit) != (attribute & kBlinkBit)) add((attribute & kBlinkBit) ? 5 : 25);
  out += "\x1B[" + parts + "m";
  pen_ = attribute;
}

void CellDiffWriter::ShowCursor(std::string& out, const PageCursor& cursor) {
  CursorLook look = CursorLook::kUnderline;
  if (cursor.start_line & 0x20) {
    look = CursorLook::kHidden;
  } else if (cursor.start_line * 2 < cursor.end_line) {
    look = CursorLook::kBlock;  // covers most of the cell
  }
  if (look == CursorLook::kHidden) {
    if (cursor_look_ != CursorLook::kHidden) out += cursor_controls_.hide;
    cursor_look_ = look;
    return;
  }
  if (look != cursor_look_) {
    // Showing the cursor may reset its shape (the Linux console does), so the shape follows.
    if (cursor_look_ == CursorLook::kHidden || cursor_look_ == CursorLook::kUnknown) {
      out += cursor_controls_.show;
    }
    out += look == CursorLook::kBlock ? cursor_controls_.block : cursor_controls_.underline;
    cursor_look_ = look;
  }
  MoveTo(out, std::clamp(cursor.column, 1, kColumns), std::clamp(cursor.row, 1, kRows));
}

std::string CellDiffWriter::Frame(const uint8_t* page, const PageCursor& cursor) {
  std::string out;
  if (!screen_known_) {
    out += "\x1B[0m\x1B[H\x1B[2J";
    pen_ = -1;
    at_column_ = 1;
    at_row_ = 1;
    cursor_look_ = CursorLook::kUnknown;
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const int offset = CellOffset(column, row);
      const uint8_t character = page[offset];
      const uint8_t attribute = page[offset + 1];
      if (screen_known_ && shown_[offset] == character && shown_[offset + 1] == attribute) continue;
      MoveTo(out, column, row);
      SetPen(out, attribute);
      const bool invisible = monochrome_ && MonochromeLookOf(attribute) == kInvisible;
      AppendGlyph(out, invisible ? ' ' : character);
      // Past the window's last column the terminal waits to wrap, so after the page's last
      // column a move always follows before the next cell.
      at_column_ = column < kColumns ? left_margin_ + column + 1 : 0;
      shown_[offset] = character;
      shown_[offset + 1] = attribute;
    }
  }
  screen_known_ = true;
  ShowCursor(out, cursor);
  return out;
}

}  // namespace platform
