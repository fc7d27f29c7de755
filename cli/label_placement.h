// Where a label of the SVG chart can stand without a line striking through it or another label
// covering it: plain geometry over boxes and straight segments, apart from any drawing.
#pragma once

#include <string>
#include <vector>

struct Box {
  double left, top, right, bottom;  // y grows downwards, as in SVG
};

struct Segment {
  double x1, y1, x2, y2;
};

// The box a line of text takes in the chart's font (DejaVu Sans): from the font's ascent above
// the baseline to its descent below, as wide as the text's advance widths. `right_aligned`:
// `x` is where the text ends (SVG's text-anchor="end"), else where it starts.
Box TextBox(const std::string& text, double x, double baseline, double font_size,
            bool right_aligned);

// The segment passes through the box or touches it.
bool Crosses(const Segment& segment, const Box& box);
bool Overlap(const Box& a, const Box& b);
bool Inside(const Box& inner, const Box& outer);

// The first candidate inside `area` that crosses none of `lines` and overlaps none of `taken`;
// the first candidate when none is clear.
std::size_t ClearCandidate(const std::vector<Box>& candidates, const Box& area,
                           const std::vector<Segment>& lines, const std::vector<Box>& taken);
