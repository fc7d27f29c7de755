#include "files/file_picker.h"

#include <string>

#include "files/file_list.h"
#include "files/picker_navigation.h"
#include "platform/machines/memory.h"
#include "platform/terminal/text_window.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kLeft = 12, kTop = 9, kRight = 67, kBottom = 16;
constexpr int kEntryWidth = 14;
constexpr int kFrameForeground = 14, kBackground = 7;
constexpr int kNoticeForeground = 4;
constexpr int kEntryForeground = 0;
constexpr int kHighlightForeground = 15, kHighlightBackground = 4;
constexpr int kNoticeRow = 12;
constexpr int kUpMarkColumn = 9, kUpMarkRow = 8;
constexpr int kDownMarkColumn = 70, kDownMarkRow = 17;
constexpr char kUpArrow = '\x18', kDownArrow = '\x19';

void DrawEntry(const FileEntry& entry, int k) {
  const int column = kLeft + kEntryWidth * (k % kGridColumns);
  const int row = kTop + k / kGridColumns;
  const std::string_view text(entry.text, kEntryTextLength);
  if (entry.highlighted) {
    tui::WriteAt(column, row, kHighlightForeground, kHighlightBackground, text);
  } else {
    tui::WriteAt(column, row, kEntryForeground, kBackground, text);
  }
}

void DrawScrollMark(int column, int row, bool shown, char arrow) {
  if (shown) {
    tui::WriteAt(column, row, kEntryForeground, kBackground, std::string_view(&arrow, 1));
  } else {
    tui::WriteAt(column, row, kFrameForeground, kBackground, " ");
  }
}

// The inner area is the text window the picker's window opened.
void DrawPage(const FileList& list, const PickerPage& page) {
  platform::ClearTextWindow();
  int k = 0;
  for (FileEntry* entry = page.first_shown;; entry = entry->next, ++k) {
    DrawEntry(*entry, k);
    if (entry == page.last_shown) break;
  }
  DrawScrollMark(kUpMarkColumn, kUpMarkRow, page.first_shown != list.first, kUpArrow);
  DrawScrollMark(kDownMarkColumn, kDownMarkRow, page.last_shown != list.last, kDownArrow);
}

int PlaceOnPage(const PickerPage& page, const FileEntry* entry) {
  int k = 0;
  for (const FileEntry* e = page.first_shown; e != entry; e = e->next) ++k;
  return k;
}

std::string RunPickLoop(const FileList& list) {
  PickerPage page = FirstPage(list);
  DrawPage(list, page);
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) return "";
    if (character == keys::kEnter) {
      std::string name = page.highlighted->real_name;
      name.resize(kEntryTextLength - 1, ' ');
      return name;
    }
    if (character != 0) continue;
    FileEntry* before = page.highlighted;
    switch (MoveHighlight(list, page, scan)) {
      case PickerChange::kNone: break;
      case PickerChange::kHighlight:
        DrawEntry(*before, PlaceOnPage(page, before));
        DrawEntry(*page.highlighted, PlaceOnPage(page, page.highlighted));
        break;
      case PickerChange::kPage: DrawPage(list, page); break;
    }
  }
}

void WaitForEsc() {
  uint8_t character = 0, scan = 0;
  do {
    tui::ReadKeyCode(character, scan, 0);
  } while (character != keys::kEsc);
}

}  // namespace

std::string PickFile(std::string_view pattern) {
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kLeft, kTop, kRight, kBottom, kFrameForeground, kBackground,
                        kFrameForeground, kBackground, "");
  tui::WriteCentred(kNoticeRow, kNoticeForeground, kBackground,
                    "   Loading files.  Please stand by   ");
  tui::ShowScreen();
  const platform::MemoryMark mark = platform::Mark();
  const FileList list = ScanDirectory(pattern);
  std::string chosen;
  if (list.first == nullptr) {
    tui::WriteCentred(kNoticeRow, kNoticeForeground, kBackground,
                      " No files found.  Press <Escape> key ");
    WaitForEsc();
  } else {
    chosen = RunPickLoop(list);
  }
  platform::Release(mark);
  tui::CloseWindow(window);
  return chosen;
}
