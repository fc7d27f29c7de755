// The run time's conversions between real numbers and their decimal texts, as the field editors
// and every shown amount use them.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The decimal text of a value: the first 12 significant digits (the rest dropped), rounded half
// away from zero at the last of `decimals` decimals, blanks in front up to `width`.
std::string RealText(double value, int width, int decimals);

// Blanks in front of the text up to `width` characters; a longer text is left whole. Every
// right-aligned figure and column is laid out this way.
std::string RightAligned(std::string text, int width);

// Reads a number as the field editors do: leading blanks, an optional sign ("+", "-" or a
// blank), digits, optionally a point and digits. Empty or malformed text reads as 0.
double RealValue(std::string_view text);

}  // namespace platform
