#include "files/picker_navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/machines/memory.h"
#include "tui/keys.h"

namespace {

// A list of `count` entries F000.TQL, F001.TQL, ... whose names sort in their list positions.
class PickerNavigationTest : public ::testing::Test {
 protected:
  PickerNavigationTest() { platform::SetMemoryBudget(platform::kDefaultMemoryBudget); }

  void BuildList(int count) {
    platform::Release(0);
    list_ = FileList{};
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.TQL", i);
      ASSERT_TRUE(InsertEntry(list_, name));
    }
  }
  FileEntry* At(int position) { return StepFrom(list_.first, position); }
  int PositionOf(const FileEntry* entry) const {
    int position = 0;
    for (const FileEntry* e = list_.first; e != entry; e = e->next) ++position;
    return position;
  }
  PickerPage PageAt(int count, int first_shown, int highlighted) {
    PickerPage page;
    page.first_shown = At(first_shown);
    page.last_shown = At(std::min(first_shown + kPageEntries, count) - 1);
    page.highlighted = At(highlighted);
    page.highlighted->highlighted = 1;
    return page;
  }
  int FlaggedEntries() const {
    int flagged = 0;
    for (const FileEntry* e = list_.first; e != nullptr; e = e->next) flagged += e->highlighted;
    return flagged;
  }

  FileList list_;
};

struct MoveCase {
  int count, first_shown, highlighted;
  uint8_t scan;
  int expected_first_shown, expected_highlighted;
};

TEST_F(PickerNavigationTest, MovementRules) {
  using namespace keys;
  const MoveCase cases[] = {
      // One file: every key leaves the highlight where it is.
      {1, 0, 0, kLeft, 0, 0}, {1, 0, 0, kRight, 0, 0}, {1, 0, 0, kUp, 0, 0},
      {1, 0, 0, kDown, 0, 0}, {1, 0, 0, kPgUp, 0, 0}, {1, 0, 0, kPgDn, 0, 0},
      // Left and Right walk the list, scrolling a row at the page's ends.
      {40, 0, 0, kLeft, 0, 0}, {40, 0, 5, kLeft, 0, 4}, {40, 4, 4, kLeft, 0, 3},
      {40, 0, 30, kRight, 0, 31}, {40, 0, 31, kRight, 4, 32}, {40, 8, 39, kRight, 8, 39},
      // Up: a row up within the page; from the top row of a later page it scrolls.
      {40, 0, 0, kUp, 0, 0}, {40, 0, 2, kUp, 0, 2}, {40, 0, 6, kUp, 0, 2},
      {40, 4, 6, kUp, 0, 2}, {40, 4, 12, kUp, 4, 8},
      // Down with 33 files: from the bottom row it scrolls, moving only when a row below exists.
      {33, 0, 27, kDown, 0, 31}, {33, 0, 28, kDown, 4, 32}, {33, 0, 29, kDown, 4, 29},
      {33, 0, 30, kDown, 4, 30}, {33, 0, 31, kDown, 4, 31}, {33, 4, 29, kDown, 4, 29},
      {33, 4, 28, kDown, 4, 32}, {33, 4, 32, kDown, 4, 32}, {10, 0, 5, kDown, 0, 9},
      {10, 0, 6, kDown, 0, 6},
      // PgUp: a page back, or the top of the column when there is no whole page before.
      {100, 64, 70, kPgUp, 32, 38}, {100, 36, 67, kPgUp, 4, 35}, {40, 0, 30, kPgUp, 0, 2},
      {40, 4, 10, kPgUp, 0, 2}, {40, 8, 35, kPgUp, 0, 3},
      // PgDn: a page on, keeping the column; near the end the page starts a row earlier when
      // the highlight's column does not hold the last entry.
      {35, 0, 3, kPgDn, 28, 31}, {34, 0, 5, kPgDn, 32, 33}, {34, 0, 4, kPgDn, 28, 32},
      {100, 0, 6, kPgDn, 32, 38}, {100, 32, 38, kPgDn, 64, 70}, {100, 64, 70, kPgDn, 96, 98},
      {100, 96, 98, kPgDn, 96, 98}, {40, 8, 9, kPgDn, 8, 37}, {32, 0, 1, kPgDn, 0, 29},
      // Keys without a rule.
      {40, 0, 5, kHome, 0, 5}, {40, 0, 5, kEnd, 0, 5},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " files, page at " << c.first_shown
                                      << ", highlight on " << c.highlighted << ", scan "
                                      << int{c.scan});
    BuildList(c.count);
    PickerPage page = PageAt(c.count, c.first_shown, c.highlighted);
    MoveHighlight(list_, page, c.scan);
    EXPECT_EQ(PositionOf(page.first_shown), c.expected_first_shown);
    EXPECT_EQ(PositionOf(page.highlighted), c.expected_highlighted);
    const int expected_last = std::min(c.expected_first_shown + kPageEntries, c.count) - 1;
    EXPECT_EQ(PositionOf(page.last_shown), expected_last);
    EXPECT_EQ(page.highlighted->highlighted, 1);
    EXPECT_EQ(FlaggedEntries(), 1);
  }
}

TEST_F(PickerNavigationTest, WhatMustBeRedrawn) {
  using namespace keys;
  const struct {
    int count, first_shown, highlighted;
    uint8_t scan;
    PickerChange change;
  } cases[] = {
      {40, 0, 0, kLeft, PickerChange::kNone},      {40, 0, 5, kLeft, PickerChange::kHighlight},
      {40, 4, 4, kLeft, PickerChange::kPage},      {33, 0, 29, kDown, PickerChange::kPage},
      {33, 4, 29, kDown, PickerChange::kNone},     {40, 0, 30, kPgUp, PickerChange::kHighlight},
      {100, 0, 6, kPgDn, PickerChange::kPage},     {40, 0, 5, kHome, PickerChange::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << "/" << c.first_shown << "/" << c.highlighted
                                      << " scan " << int{c.scan});
    BuildList(c.count);
    PickerPage page = PageAt(c.count, c.first_shown, c.highlighted);
    EXPECT_EQ(MoveHighlight(list_, page, c.scan), c.change);
  }
}

// Walking the whole list with every key never leaves the highlight outside the page and keeps
// the page start on the grid's columns.
TEST_F(PickerNavigationTest, HighlightStaysOnAGridAlignedPage) {
  const uint8_t scans[] = {keys::kLeft, keys::kRight, keys::kUp, keys::kDown, keys::kPgUp,
                           keys::kPgDn};
  for (int count : {1, 5, 31, 32, 33, 34, 35, 36, 63, 64, 65, 67, 100}) {
    BuildList(count);
    list_.first->highlighted = 1;
    PickerPage page = FirstPage(list_);
    unsigned state = 12345u + static_cast<unsigned>(count);
    for (int step = 0; step < 2000; ++step) {
      state = state * 1103515245u + 12345u;
      MoveHighlight(list_, page, scans[(state >> 16) % 6]);
      const int first = PositionOf(page.first_shown);
      const int highlighted = PositionOf(page.highlighted);
      ASSERT_EQ(first % 4, 0) << count << " files, step " << step;
      ASSERT_GE(highlighted, first) << count << " files, step " << step;
      ASSERT_LE(highlighted, PositionOf(page.last_shown)) << count << " files, step " << step;
      ASSERT_EQ(FlaggedEntries(), 1);
    }
  }
}

}  // namespace
