#include <gtest/gtest.h>

#include "entry/list_view_navigation.h"
#include "tui/keys.h"

namespace {

constexpr uint8_t kArrows[] = {keys::kLeft, keys::kRight, keys::kUp, keys::kDown};

TEST(ListViewNavigation, ArrowKeysMoveTheBarAsTheTableSays) {
  struct Case {
    int count, selected;
    uint8_t key;
    int expected;
  };
  const Case cases[] = {
      // One record: every arrow stays.
      {1, 1, keys::kLeft, 1}, {1, 1, keys::kRight, 1}, {1, 1, keys::kUp, 1}, {1, 1, keys::kDown, 1},
      // Two records: one per column, so Up and Down stay; Left and Right swap.
      {2, 1, keys::kUp, 1}, {2, 2, keys::kUp, 2}, {2, 1, keys::kDown, 1}, {2, 2, keys::kDown, 2},
      {2, 1, keys::kLeft, 2}, {2, 2, keys::kRight, 1},
      // Three records: the right column holds only record 2.
      {3, 2, keys::kUp, 2}, {3, 2, keys::kDown, 2}, {3, 1, keys::kDown, 3}, {3, 3, keys::kDown, 1},
      {3, 1, keys::kUp, 3}, {3, 3, keys::kRight, 1}, {3, 1, keys::kLeft, 3},
      // Five records.
      {5, 1, keys::kDown, 3}, {5, 3, keys::kDown, 5}, {5, 5, keys::kDown, 1},
      {5, 1, keys::kUp, 5}, {5, 2, keys::kUp, 4}, {5, 4, keys::kDown, 2},
      {5, 5, keys::kRight, 1}, {5, 1, keys::kLeft, 5}, {5, 4, keys::kLeft, 3},
      {5, 3, keys::kRight, 4}, {5, 4, keys::kUp, 2},
      // Four records: the odd column ends one row above the count's.
      {4, 1, keys::kUp, 3}, {4, 2, keys::kUp, 4}, {4, 3, keys::kDown, 1}, {4, 4, keys::kDown, 2},
      // A full table.
      {30, 1, keys::kUp, 29}, {30, 2, keys::kUp, 30}, {30, 29, keys::kDown, 1},
      {30, 30, keys::kDown, 2}, {30, 28, keys::kDown, 30}, {30, 27, keys::kDown, 29},
      {30, 30, keys::kRight, 1}, {30, 1, keys::kLeft, 30}, {30, 15, keys::kUp, 13},
      {30, 16, keys::kDown, 18},
      // Keys that are not arrows leave the bar alone.
      {5, 3, keys::kF9, 3}, {5, 3, keys::kHome, 3}, {30, 17, keys::kPgDn, 17},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrowKeyTarget(c.count, c.selected, c.key), c.expected)
        << "count " << c.count << ", on " << c.selected << ", scan " << int(c.key);
  }
}

// For every table size the bar stays on a record, Up and Down stay in the bar's column and
// undo each other, Left and Right undo each other, and each key visits every record of its
// cycle before it comes back.
TEST(ListViewNavigation, EveryCountKeepsTheBarOnARecordAndInItsColumn) {
  for (int count = 1; count <= 30; ++count) {
    for (int selected = 1; selected <= count; ++selected) {
      SCOPED_TRACE("count " + std::to_string(count) + ", on " + std::to_string(selected));
      for (uint8_t key : kArrows) {
        const int target = ArrowKeyTarget(count, selected, key);
        EXPECT_GE(target, 1);
        EXPECT_LE(target, count);
      }
      const int down = ArrowKeyTarget(count, selected, keys::kDown);
      const int up = ArrowKeyTarget(count, selected, keys::kUp);
      EXPECT_EQ(down % 2, selected % 2);
      EXPECT_EQ(up % 2, selected % 2);
      EXPECT_EQ(ArrowKeyTarget(count, down, keys::kUp), selected);
      EXPECT_EQ(ArrowKeyTarget(count, up, keys::kDown), selected);
      const int right = ArrowKeyTarget(count, selected, keys::kRight);
      EXPECT_EQ(ArrowKeyTarget(count, right, keys::kLeft), selected);
    }
    const int column_size[2] = {count / 2, (count + 1) / 2};  // even, odd records
    for (int start : {1, 2}) {
      if (start > count) continue;
      for (uint8_t key : {keys::kDown, keys::kUp}) {
        int steps = 0, at = start;
        do {
          at = ArrowKeyTarget(count, at, key);
          ++steps;
        } while (at != start && steps <= count);
        EXPECT_EQ(steps, column_size[start % 2]) << "count " << count << ", column of " << start;
      }
    }
    int steps = 0, at = 1;
    do {
      at = ArrowKeyTarget(count, at, keys::kRight);
      ++steps;
    } while (at != 1 && steps <= count);
    EXPECT_EQ(steps, count);
  }
}

}  // namespace
