/*
 * Places chart labels in the first clear spot among candidate boxes. TextBox sizes a box from the
 * measured text width and the font's ascent and descent. Crosses, Overlap and Inside are the tests
 * that ClearCandidate applies to each candidate in turn.
 */
#include "cli/label_placement.h"

#include <algorithm>

#include "cli/legend_text_width.h"

namespace {

// DejaVu Sans: ascender 1901 and descender 483 of 2048 units to the em.
constexpr double kAscent = 1901.0 / 2048;
constexpr double kDescent = 483.0 / 2048;

// Liang-Barsky: clips the segment's parameter range to each side of the box in turn.
bool Clip(double towards, double distance, double& from, double& to) {
  // A segment parallel to this side lies wholly on one side of it. A negative distance means it
  // lies outside.
  if (towards == 0) return distance >= 0;
  const double at = distance / towards;
  // Where `towards` is negative, the segment enters this side's half-plane at `at`, so the start
  // of the range rises; otherwise it leaves there, so the end falls.
  if (towards < 0) {
    from = std::max(from, at);
  } else {
    to = std::min(to, at);
  }
  // An empty range means no part of the segment is left within the sides clipped so far.
  return from <= to;
}

}  // namespace

Box TextBox(const std::string& text, double x, double baseline, double font_size,
            bool right_aligned) {
  const double width = SansTextWidth(text, font_size);
  const double left = right_aligned ? x - width : x;
  return {left, baseline - kAscent * font_size, left + width, baseline + kDescent * font_size};
}

bool Crosses(const Segment& segment, const Box& box) {
  const double dx = segment.x2 - segment.x1, dy = segment.y2 - segment.y1;
  // Parameters 0 and 1 are the segment's ends. The four clips narrow this range, and the first
  // empty range stops the chain; equal limits still count, so touching is crossing.
  double from = 0, to = 1;
  return Clip(-dx, segment.x1 - box.left, from, to) &&
         Clip(dx, box.right - segment.x1, from, to) &&
         Clip(-dy, segment.y1 - box.top, from, to) &&
         Clip(dy, box.bottom - segment.y1, from, to);
}

bool Overlap(const Box& a, const Box& b) {
  // The comparisons keep equality, so boxes that only share an edge count as overlapping.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

std::size_t ClearCandidate(const std::vector<Box>& candidates, const Box& area,
                           const std::vector<Segment>& lines, const std::vector<Box>& taken) {
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Box& box = candidates[i];
    const auto struck = [&](const Segment& line) { return Crosses(line, box); };
    const auto covered = [&](const Box& other) { return Overlap(box, other); };
    const bool clear = Inside(box, area) && std::none_of(lines.begin(), lines.end(), struck) &&
                       std::none_of(taken.begin(), taken.end(), covered);
    if (clear) return i;
  }
  // When nothing is clear, candidate 0 is used, so the caller still gets a place.
  return 0;
}
