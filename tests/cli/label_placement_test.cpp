// Where a chart label may stand: segments against boxes, and the first clear place.
#include "cli/label_placement.h"

#include <gtest/gtest.h>

namespace {

// The box spans 10 to 20 on both axes; its edges count as inside, so a segment that only touches
// one crosses it.
constexpr Box kBox{10, 10, 20, 20};

TEST(LabelPlacementTest, SegmentsThatPassThroughTouchOrMissABox) {
  struct Case {
    const char* what;
    Segment segment;
    bool crosses;
  };
  // A segment reaching 9, one short of the box, misses, and a zero-length segment is tested as a
  // point.
  const Case cases[] = {
      {"through the middle", {0, 15, 30, 15}, true}, {"diagonally through", {0, 0, 30, 30}, true},
      {"ending inside", {15, 0, 15, 12}, true},      {"touching an edge", {0, 10, 30, 10}, true},
      {"wholly inside", {12, 12, 18, 18}, true},     {"above", {0, 5, 30, 5}, false},
      {"ending short of it", {0, 15, 9, 15}, false}, {"past a corner", {0, 9, 9, 0}, false},
      {"a point outside", {25, 25, 25, 25}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Crosses(c.segment, kBox), c.crosses);
  }
}

TEST(LabelPlacementTest, TheFirstPlaceInsideTheAreaThatNothingCrossesOrCovers) {
  const Box area{0, 0, 100, 100};
  const std::vector<Segment> lines{{0, 15, 100, 15}};
  const std::vector<Box> taken{{50, 50, 60, 60}};
  // ClearCandidate takes the places in order and returns the index of the first one inside the
  // area that no line crosses and no taken box overlaps; here that is 3, ahead of the equally
  // clear 4.
  const std::vector<Box> places{{10, 10, 20, 20},   // struck by the line
                                {-5, 30, 5, 40},    // partly outside the area
                                {55, 55, 65, 65},   // covers a label already placed
                                {10, 30, 20, 40},   // clear
                                {10, 70, 20, 80}};  // clear, but later
  EXPECT_EQ(ClearCandidate(places, area, lines, taken), 3u);
  // With no clear place, the index 0 of the first candidate comes back rather than a failure
  // value.
  EXPECT_EQ(ClearCandidate({places[0], places[2]}, area, lines, taken), 0u)
      << "none is clear: the first";
}

TEST(LabelPlacementTest, ATextBoxIsAsWideAsItsTextAndSitsOnItsBaseline) {
  // The last argument chooses whether x = 100 is the right edge of the box instead of its left
  // edge; the width is the same either way.
  const Box left = TextBox("Mar 2027", 100, 50, 12, false);
  const Box right = TextBox("Mar 2027", 100, 50, 12, true);
  EXPECT_DOUBLE_EQ(left.left, 100);
  EXPECT_DOUBLE_EQ(right.right, 100);
  EXPECT_DOUBLE_EQ(left.right - left.left, right.right - right.left);
  EXPECT_GT(left.right - left.left, 40);
  // The box reaches more than 8 above the baseline at y = 50 and more than 2 below it.
  EXPECT_LT(left.top, 50 - 8);
  EXPECT_GT(left.bottom, 50 + 2);
}

}  // namespace
