// How wide a line of text is in the SVG chart's font, so that legend entries can be laid out
// without overlapping: DejaVu Sans, the font the picture names first.
#pragma once

#include <string>

// The advance width in pixels of the UTF-8 text at `font_size` pixels. Characters outside
// printable ASCII count as a whole em, wider than any the table holds, so the room kept for
// them is never too small.
double SansTextWidth(const std::string& text, double font_size);
