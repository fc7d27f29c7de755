#include "payoff_screens/side_window.h"

#include <algorithm>

#include "tui/keys.h"
#include "tui/screen.h"

namespace side_window {

namespace {

constexpr int kFrameColour = 15, kTitleColour = 14;
constexpr int kNoteColumn = 49;  // the frame note ends a few columns left of the corner
constexpr int kNoteWidth = 26;  // " creditors 85-100 of 100 " and a blank to spare

int BottomOf(int lines) { return kTop + std::min(lines, kMostLines) - 1; }

}  // namespace

void Open(tui::SavedWindow& window, std::string_view title, int lines) {
  tui::OpenWindow(window, 1, kLeft, kTop, kRight, BottomOf(lines), kFrameColour, kBackground,
                  kTitleColour, kBackground, title);
}

void WriteLine(int line, std::string_view text, int foreground) {
  std::string shown(text.substr(0, kWidth));
  if (text.size() > static_cast<std::size_t>(kWidth)) shown.back() = '>';
  shown.resize(kWidth, ' ');
  tui::WriteAt(kLeft, kTop + line, foreground, kBackground, shown);
}

void PaintLine(int line, int foreground, int background) {
  tui::PaintAttr(kLeft, kTop + line, foreground, background, kWidth);
}

void ShowFrameNote(int lines, std::string_view text) {
  // As the frame itself is drawn: light grey on black on a monochrome screen.
  const bool mono = tui::IsMonochrome();
  const int background = mono ? 0 : kBackground;
  // Blanks where no note stands would cut the frame line: write the line itself back first.
  const int row = BottomOf(lines) + 1;
  tui::WriteAt(kNoteColumn, row, mono ? 7 : kFrameColour, background,
               std::string(kNoteWidth, '\xC4'));
  tui::WriteAt(kNoteColumn + kNoteWidth - static_cast<int>(text.size()), row,
               mono ? 7 : kTitleColour, background, text);
}

std::string RangeNote(std::string_view what, int first, int shown, int total) {
  if (shown >= total) return "";
  return " " + std::string(what) + " " + std::to_string(first + 1) + "-" +
         std::to_string(first + shown) + " of " + std::to_string(total) + " ";
}

bool ScrollView::Move(uint8_t scan) {
  const int last_first = std::max(0, total - shown);
  int to = first;
  switch (scan) {
    case keys::kUp: to = first - 1; break;
    case keys::kDown: to = first + 1; break;
    case keys::kPgUp: to = first - shown; break;
    case keys::kPgDn: to = first + shown; break;
    case keys::kHome: to = 0; break;
    case keys::kEnd: to = last_first; break;
    default: return false;
  }
  to = std::clamp(to, 0, last_first);
  if (to == first) return false;
  first = to;
  return true;
}

bool ScrollView::Page(uint8_t scan) {
  return (scan == keys::kPgUp || scan == keys::kPgDn) && Move(scan);
}

}  // namespace side_window
