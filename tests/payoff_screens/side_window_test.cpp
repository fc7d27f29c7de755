// The side windows' view of a list longer than the window: which lines a key brings into view,
// and the note on the frame that says which ones show.
#include "payoff_screens/side_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tui/keys.h"

namespace {

using side_window::RangeNote;
using side_window::ScrollView;

struct MoveCase {
  const char* what;
  ScrollView view;
  uint8_t scan;
  bool moved;
  int first;  // afterwards
};

TEST(SideWindowTest, KeysMoveTheViewWithinTheList) {
  const MoveCase cases[] = {
      {"Down from the top", {0, 16, 30}, keys::kDown, true, 1},
      {"Up at the top", {0, 16, 30}, keys::kUp, false, 0},
      {"Down at the bottom", {14, 16, 30}, keys::kDown, false, 14},
      {"PgDn a window on", {0, 16, 30}, keys::kPgDn, true, 14},  // stops at the last window
      {"PgUp from the bottom", {14, 16, 30}, keys::kPgUp, true, 0},
      {"PgDn in a long list", {0, 10, 40}, keys::kPgDn, true, 10},
      {"End", {3, 16, 30}, keys::kEnd, true, 14},
      {"Home", {3, 16, 30}, keys::kHome, true, 0},
      {"a list that fits", {0, 8, 8}, keys::kPgDn, false, 0},
      {"another key", {3, 16, 30}, keys::kF1, false, 3},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScrollView view = c.view;
    EXPECT_EQ(view.Move(c.scan), c.moved);
    EXPECT_EQ(view.first, c.first);
  }
  // Under a bar, Up and Down belong to the bar: only the page keys turn the list.
  ScrollView notes{0, 6, 10};
  EXPECT_FALSE(notes.Page(keys::kDown));
  EXPECT_TRUE(notes.Page(keys::kPgDn));
  EXPECT_EQ(notes.first, 4);
}

// Whatever the keys, the view never leaves the list, for every size of list and window.
TEST(SideWindowTest, NoKeySequenceTakesTheViewOutsideTheList) {
  const uint8_t keys[] = {keys::kDown, keys::kPgDn, keys::kEnd, keys::kUp, keys::kPgUp,
                          keys::kHome, keys::kPgDn, keys::kDown};
  for (int total = 0; total <= 40; ++total) {
    for (int shown = 1; shown <= 19; ++shown) {
      ScrollView view{0, std::min(shown, total), total};
      for (uint8_t scan : keys) {
        view.Move(scan);
        ASSERT_GE(view.first, 0) << total << " " << shown;
        ASSERT_LE(view.first + view.shown, view.total) << total << " " << shown;
      }
    }
  }
}

TEST(SideWindowTest, TheFrameSaysWhichLinesShow) {
  EXPECT_EQ(RangeNote("creditors", 0, 16, 30), " creditors 1-16 of 30 ");
  EXPECT_EQ(RangeNote("creditors", 14, 16, 30), " creditors 15-30 of 30 ");
  EXPECT_EQ(RangeNote("notes", 0, 6, 6), "");
}

}  // namespace
