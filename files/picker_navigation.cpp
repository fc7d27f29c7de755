#include "files/picker_navigation.h"

#include "tui/keys.h"

namespace {

FileEntry* LastShownFrom(FileEntry* first_shown) {
  FileEntry* last = first_shown;
  for (int k = 1; k < kPageEntries && last->next != nullptr; ++k) last = last->next;
  return last;
}

void StartPageAt(PickerPage& page, FileEntry* first_shown) {
  page.first_shown = first_shown;
  page.last_shown = LastShownFrom(first_shown);
}

// Scrolling one row never leaves the list: the callers only scroll up from a page that does not
// start the list (so it starts at a multiple of 4) and down from a page that ends before it does.
void ScrollRows(PickerPage& page, int rows) {
  StartPageAt(page, StepFrom(page.first_shown, rows * kGridColumns));
}

void HighlightEntry(PickerPage& page, FileEntry* entry) {
  page.highlighted->highlighted = 0;
  entry->highlighted = 1;
  page.highlighted = entry;
}

// True when `later` is `entry` or one of the `count` entries after it.
bool WithinAfter(FileEntry* entry, FileEntry* later, int count) {
  for (int k = 0; k <= count && entry != nullptr; ++k, entry = entry->next) {
    if (entry == later) return true;
  }
  return false;
}

// The farthest entry reachable from `entry` in at most `limit` steps of one grid row.
FileEntry* FarthestInColumn(FileEntry* entry, int row_steps, int limit) {
  for (int k = 0; k < limit; ++k) {
    FileEntry* next = StepFrom(entry, row_steps * kGridColumns);
    if (next == nullptr) break;
    entry = next;
  }
  return entry;
}

constexpr int kUnlimited = 1 << 30;

PickerChange Left(const FileList& list, PickerPage& page) {
  if (page.highlighted == list.first) return PickerChange::kNone;
  const bool scroll = page.highlighted == page.first_shown;
  HighlightEntry(page, page.highlighted->previous);
  if (!scroll) return PickerChange::kHighlight;
  ScrollRows(page, -1);
  return PickerChange::kPage;
}

PickerChange Right(const FileList& list, PickerPage& page) {
  if (page.highlighted == list.last) return PickerChange::kNone;
  const bool scroll = page.highlighted == page.last_shown;
  HighlightEntry(page, page.highlighted->next);
  if (!scroll) return PickerChange::kHighlight;
  ScrollRows(page, 1);
  return PickerChange::kPage;
}

PickerChange Up(const FileList& list, PickerPage& page) {
  if (page.highlighted == list.first) return PickerChange::kNone;
  FileEntry* target = StepFrom(page.highlighted, -kGridColumns);
  if (page.first_shown == list.first) {
    if (target == nullptr) return PickerChange::kNone;
    HighlightEntry(page, target);
    return PickerChange::kHighlight;
  }
  // A page that does not start the list starts at position 4 or later, so the target exists.
  const bool top_row = WithinAfter(page.first_shown, page.highlighted, kGridColumns - 1);
  HighlightEntry(page, target);
  if (!top_row) return PickerChange::kHighlight;
  ScrollRows(page, -1);
  return PickerChange::kPage;
}

PickerChange Down(const FileList& list, PickerPage& page) {
  if (page.highlighted == list.last) return PickerChange::kNone;
  FileEntry* target = StepFrom(page.highlighted, kGridColumns);
  if (page.last_shown == list.last) {
    if (target == nullptr) return PickerChange::kNone;
    HighlightEntry(page, target);
    return PickerChange::kHighlight;
  }
  const bool bottom_row = WithinAfter(page.highlighted, page.last_shown, kGridColumns - 1);
  if (target != nullptr) HighlightEntry(page, target);
  if (bottom_row) {
    ScrollRows(page, 1);
    return PickerChange::kPage;
  }
  return target != nullptr ? PickerChange::kHighlight : PickerChange::kNone;
}

PickerChange PageUp(const FileList& list, PickerPage& page) {
  if (page.first_shown == list.first) {
    HighlightEntry(page, FarthestInColumn(page.highlighted, -1, kUnlimited));
    return PickerChange::kHighlight;
  }
  FileEntry* target = StepFrom(page.highlighted, -kPageEntries);
  if (target != nullptr) {
    FileEntry* first_shown = StepFrom(page.first_shown, -kPageEntries);
    StartPageAt(page, first_shown != nullptr ? first_shown : list.first);
    HighlightEntry(page, target);
  } else {
    StartPageAt(page, list.first);
    HighlightEntry(page, FarthestInColumn(page.highlighted, -1, kUnlimited));
  }
  return PickerChange::kPage;
}

PickerChange PageDown(const FileList& list, PickerPage& page) {
  if (page.last_shown == list.last) {
    HighlightEntry(page, FarthestInColumn(page.highlighted, 1, kUnlimited));
    return PickerChange::kHighlight;
  }
  FileEntry* old_last_shown = page.last_shown;
  FileEntry* target = StepFrom(page.highlighted, kPageEntries);
  if (target != nullptr) {
    StartPageAt(page, old_last_shown->next);
    HighlightEntry(page, target);
    return PickerChange::kPage;
  }
  HighlightEntry(page, FarthestInColumn(page.highlighted, 1, kGridRows - 1));
  // A short last row whose last entry lies in another column would leave the highlight before
  // the new page; starting a row earlier keeps it shown.
  const bool short_tail = StepFrom(old_last_shown, kGridColumns) == nullptr;
  const bool last_in_column = FarthestInColumn(page.highlighted, 1, kUnlimited) == list.last;
  FileEntry* first_shown = old_last_shown->next;
  if (short_tail && !last_in_column) first_shown = StepFrom(first_shown, -kGridColumns);
  StartPageAt(page, first_shown);
  return PickerChange::kPage;
}

}  // namespace

PickerPage FirstPage(const FileList& list) {
  PickerPage page;
  page.highlighted = list.first;
  StartPageAt(page, list.first);
  return page;
}

PickerChange MoveHighlight(const FileList& list, PickerPage& page, uint8_t scan) {
  switch (scan) {
    case keys::kLeft: return Left(list, page);
    case keys::kRight: return Right(list, page);
    case keys::kUp: return Up(list, page);
    case keys::kDown: return Down(list, page);
    case keys::kPgUp: return PageUp(list, page);
    case keys::kPgDn: return PageDown(list, page);
    default: return PickerChange::kNone;
  }
}
