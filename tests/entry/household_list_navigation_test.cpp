/*
 * Checks the list's scrolling arithmetic with no screen involved. MovedPlace turns a key into a
 * new bar position and first shown row. FittedPlace pulls a stored place back into range after the
 * list's length changed. Table cases pin each key's behaviour at the list's edges, and a sweep
 * checks the same rules for every length up to three pages.
 */
#include "entry/household_list_navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tui/keys.h"

namespace {

// The page holds 15 debts, the rows 8 to 22 of the list screen.
constexpr int kRows = 15;
// These are the keys that can move the bar. The sweep below tries each one.
constexpr uint8_t kMovingKeys[] = {keys::kUp,   keys::kDown, keys::kPgUp,
                                   keys::kPgDn, keys::kHome, keys::kEnd};

TEST(HouseholdListNavigation, KeysMoveTheBarAndThePageFollows) {
  struct Case {
    const char* name;
    int count;
    ListPlace from;
    uint8_t key;
    ListPlace expected;
  };
  // A ListPlace is the selected debt and the first shown debt, both counted from 0. Example: PgDn
  // from {80, 78} adds 15 to both, giving {95, 93]. The first row is then clamped to 100 − 15 =
  // 85, which gives {95, 85}. PgUp from {12, 8} would go negative and clamps to {0, 0}.
  const Case cases[] = {
      {"Down within the page", 100, {3, 0}, keys::kDown, {4, 0}},
      {"Down off the last row turns one row", 100, {14, 0}, keys::kDown, {15, 1}},
      {"Down on the last debt stays", 100, {99, 85}, keys::kDown, {99, 85}},
      {"Up within the page", 100, {20, 10}, keys::kUp, {19, 10}},
      {"Up off the first row turns one row", 100, {10, 10}, keys::kUp, {9, 9}},
      {"Up on the first debt stays", 100, {0, 0}, keys::kUp, {0, 0}},
      {"PgDn keeps the bar's row", 100, {3, 0}, keys::kPgDn, {18, 15}},
      {"PgDn near the end shows the last page", 100, {80, 78}, keys::kPgDn, {95, 85}},
      {"PgDn on the last page goes to the last debt", 100, {90, 85}, keys::kPgDn, {99, 85}},
      {"PgUp keeps the bar's row", 100, {40, 35}, keys::kPgUp, {25, 20}},
      {"PgUp near the start shows the first page", 100, {12, 8}, keys::kPgUp, {0, 0}},
      {"PgUp on the first page goes to the first debt", 100, {5, 0}, keys::kPgUp, {0, 0}},
      {"Home", 100, {57, 50}, keys::kHome, {0, 0}},
      {"End", 100, {3, 0}, keys::kEnd, {99, 85}},
      {"End in a list that fits", 7, {0, 0}, keys::kEnd, {6, 0}},
      {"PgDn in a list that fits", 7, {2, 0}, keys::kPgDn, {6, 0}},
      {"Down in a list of one", 1, {0, 0}, keys::kDown, {0, 0}},
      {"other keys leave it", 100, {40, 35}, keys::kF9, {40, 35}},
      {"Left leaves it", 100, {40, 35}, keys::kLeft, {40, 35}},
  };
  for (const Case& c : cases) {
    const ListPlace moved = MovedPlace(c.from, c.count, kRows, c.key);
    EXPECT_EQ(moved.selected, c.expected.selected) << c.name;
    EXPECT_EQ(moved.first, c.expected.first) << c.name;
  }
}

TEST(HouseholdListNavigation, APlaceIsFittedToAListThatChanged) {
  struct Case {
    const char* name;
    int count;
    ListPlace from;
    ListPlace expected;
  };
  // When the last of 100 debts goes, the bar on 99 moves to 98 and the first row to 99 − 15 = 84.
  // A list of 15 fits the page, so the first row becomes 0.
  const Case cases[] = {
      {"the last debt went", 99, {99, 85}, {98, 84}},
      {"a debt in the middle went", 99, {50, 45}, {50, 45}},
      {"the list now fits the page", 15, {15, 3}, {14, 0}},
      {"a debt was added", 101, {99, 85}, {99, 85}},
  };
  for (const Case& c : cases) {
    const ListPlace fitted = FittedPlace(c.from, c.count, kRows);
    EXPECT_EQ(fitted.selected, c.expected.selected) << c.name;
    EXPECT_EQ(fitted.first, c.expected.first) << c.name;
  }
}

// For every list length up to three pages and every place, each key leaves the bar on a debt
// and on the page, and the page never shows blank rows that debts could fill.
TEST(HouseholdListNavigation, EveryLengthKeepsTheBarOnAShownDebt) {
  for (int count = 1; count <= 3 * kRows; ++count) {
    // This is the highest first row that still fills the page, and 0 when the whole list fits.
    const int last_first = std::max(count - kRows, 0);
    for (int first = 0; first <= last_first; ++first) {
      // Only rows that hold a debt are tried as starting places.
      for (int row = 0; row < kRows && first + row < count; ++row) {
        for (uint8_t key : kMovingKeys) {
          const ListPlace moved = MovedPlace({first + row, first}, count, kRows, key);
          SCOPED_TRACE(std::to_string(count) + " debts, on " + std::to_string(first + row) +
                       ", key " + std::to_string(key));
          ASSERT_GE(moved.selected, 0);
          ASSERT_LT(moved.selected, count);
          ASSERT_GE(moved.first, 0);
          ASSERT_LE(moved.first, last_first);
          // The bar must stay inside the shown page: first ≤ selected < first + 15.
          ASSERT_GE(moved.selected, moved.first);
          ASSERT_LT(moved.selected, moved.first + kRows);
        }
        const ListPlace down = MovedPlace({first + row, first}, count, kRows, keys::kDown);
        // Down moves exactly one debt, except from the last debt, where it stays.
        EXPECT_EQ(down.selected, std::min(first + row + 1, count - 1));
      }
    }
  }
}

}  // namespace
