#include "files/file_picker.h"

#include <string>

#include "files/file_list.h"
#include "files/picker_navigation.h"
#include "plan/status_line.h"
#include "platform/machines/memory.h"
#include "platform/terminal/text_window.h"
#include "platform/text/code_page_text.h"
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
// The frame around the inner area, whose bottom edge shows a name the grid cuts.
constexpr int kFrameLeft = 9, kFrameTop = 8, kFrameRight = 70, kFrameBottom = 17;
constexpr int kEdgeLeft = 11, kEdgeWidth = 58;  // the line between the corners
constexpr int kWholeNameWidth = kEdgeWidth - 4;  // a blank each side, a stroke of line beyond
constexpr int kCellNameWidth = kEntryTextLength - 1;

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

void DrawScrollMarks(const FileList& list, const PickerPage& page) {
  DrawScrollMark(kUpMarkColumn, kUpMarkRow, page.first_shown != list.first, kUpArrow);
  DrawScrollMark(kDownMarkColumn, kDownMarkRow, page.last_shown != list.last, kDownArrow);
}

// The inner area is the text window the picker's window opened.
void DrawPage(const FileList& list, const PickerPage& page) {
  platform::ClearTextWindow();
  int k = 0;
  for (FileEntry* entry = page.first_shown;; entry = entry->next, ++k) {
    DrawEntry(*entry, k);
    if (entry == page.last_shown) break;
  }
  DrawScrollMarks(list, page);
}

bool CellCutsName(const FileEntry& entry) {
  return static_cast<int>(platform::CodePageTextOf(NameOnDisk(entry)).size()) > kCellNameWidth;
}

// Two names that differ only past their cells' width would look alike in the grid, so the
// highlighted one stands whole on the frame's bottom edge. An 8.3 name always fits, so a
// picker of `.TQL` files never shows it.
class WholeNameLine {
 public:
  void Update(const FileList& list, const PickerPage& page) {
    if (shown_) {
      tui::DrawBox(1, kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, kFrameForeground,
                   kBackground, kFrameForeground, kBackground, "");
      DrawScrollMarks(list, page);
    }
    shown_ = CellCutsName(*page.highlighted);
    if (!shown_) return;
    const std::string name = FittedFileName(NameOnDisk(*page.highlighted), kWholeNameWidth);
    const std::string text = " " + name + " ";
    const int column = kEdgeLeft + (kEdgeWidth - static_cast<int>(text.size())) / 2;
    tui::WriteAt(column, kFrameBottom, kEntryForeground, kBackground, text);
  }

 private:
  bool shown_ = false;
};

int PlaceOnPage(const PickerPage& page, const FileEntry* entry) {
  int k = 0;
  for (const FileEntry* e = page.first_shown; e != entry; e = e->next) ++k;
  return k;
}

// The chosen entry; nullptr after Esc.
const FileEntry* RunPickLoop(const FileList& list) {
  PickerPage page = FirstPage(list);
  WholeNameLine whole_name;
  DrawPage(list, page);
  whole_name.Update(list, page);
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == keys::kEsc) return nullptr;
    if (character == keys::kEnter) return page.highlighted;
    if (character != 0) continue;
    FileEntry* before = page.highlighted;
    switch (MoveHighlight(list, page, scan)) {
      case PickerChange::kNone: continue;
      case PickerChange::kHighlight:
        DrawEntry(*before, PlaceOnPage(page, before));
        DrawEntry(*page.highlighted, PlaceOnPage(page, page.highlighted));
        break;
      case PickerChange::kPage: DrawPage(list, page); break;
    }
    whole_name.Update(list, page);
  }
}

void WaitForEsc() {
  uint8_t character = 0, scan = 0;
  do {
    tui::ReadKeyCode(character, scan, 0);
  } while (character != keys::kEsc);
}

// The name on disk of the entry chosen from the list `scan` builds; empty when none is.
template <typename Scan>
std::string PickFrom(Scan scan) {
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kLeft, kTop, kRight, kBottom, kFrameForeground, kBackground,
                        kFrameForeground, kBackground, "");
  tui::WriteCentred(kNoticeRow, kNoticeForeground, kBackground,
                    "   Loading files.  Please stand by   ");
  tui::ShowScreen();
  const platform::MemoryMark mark = platform::Mark();
  const FileList list = scan();
  std::string chosen;
  if (list.first == nullptr) {
    tui::WriteCentred(kNoticeRow, kNoticeForeground, kBackground,
                      " No files found.  Press <Escape> key ");
    WaitForEsc();
  } else if (const FileEntry* entry = RunPickLoop(list)) {
    chosen = NameOnDisk(*entry);  // copied before the entries are released
  }
  platform::Release(mark);
  tui::CloseWindow(window);
  return chosen;
}

}  // namespace

std::string PickFile(std::string_view pattern) {
  std::string name = PickFrom([pattern] { return ScanDirectory(pattern); });
  if (!name.empty()) name.resize(kCellNameWidth, ' ');
  return name;
}

std::string PickPlanFile() { return PickFrom(ScanPlanFiles); }
