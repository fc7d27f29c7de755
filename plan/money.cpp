#include "plan/money.h"

#include <cmath>

Money RoundToCents(Money value) { return ValueOfText(MoneyText(value, 0, 2)); }

std::string FormatAmount(Money value) {
  constexpr int kWidth = 13;
  std::string text = MoneyText(value, 0, 2);
  const size_t integer_start = text[0] == '-' ? 1 : 0;
  const size_t point = text.find('.');
  const size_t integer_length = point - integer_start;
  if (integer_length >= 4 && integer_length <= 8) {
    std::string grouped = text;
    for (size_t group_end = point; group_end > integer_start + 3; group_end -= 3) {
      grouped.insert(group_end - 3, ",");
    }
    if (grouped.size() <= static_cast<size_t>(kWidth)) text = grouped;
  }
  return platform::RightAligned(text, kWidth);
}

std::string FormatMonths(Money value) {
  // Month counts are whole and far below 10^10, so characters 11 to 13 of the padded text are
  // the point and the two decimals.
  std::string text = platform::RightAligned(MoneyText(value, 0, 2), 13);
  text.erase(10, 3);
  return text + "   ";
}

std::string FigureInField(std::string text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<size_t>(width), '*');
  return text;
}

StoredMoney ToBytes(Money value) {
  StoredMoney bytes{};
  if (value == 0 || std::isnan(value)) return bytes;
  constexpr int kBias = 129;
  constexpr int kFractionBits = 39;
  constexpr uint64_t kHiddenBit = uint64_t{1} << kFractionBits;
  const bool negative = value < 0;
  int binary_exponent = 0;
  // magnitude = m x 2^binary_exponent with m in [0.5, 1), that is (2m) x 2^(binary_exponent - 1).
  const double m = std::frexp(std::fabs(value), &binary_exponent);
  // Narrow the significand to 40 bits, ties to even (nearbyint in the default rounding mode).
  uint64_t significand = static_cast<uint64_t>(std::nearbyint(std::ldexp(m, kFractionBits + 1)));
  int exponent = binary_exponent - 1 + kBias;
  if (significand == (kHiddenBit << 1)) {  // rounding carried into the next power of two
    significand >>= 1;
    ++exponent;
  }
  if (exponent <= 0) return bytes;  // below the smallest stored magnitude: zero
  if (exponent > 255 || std::isinf(value)) {
    exponent = 255;  // beyond the largest: saturate rather than wrap
    significand = (kHiddenBit << 1) - 1;
  }
  const uint64_t fraction = significand - kHiddenBit;
  bytes[0] = static_cast<uint8_t>(exponent);
  for (int i = 0; i < 4; ++i) bytes[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  bytes[5] = static_cast<uint8_t>((fraction >> 32) & 0x7F) | (negative ? 0x80 : 0);
  return bytes;
}

Money FromBytes(const uint8_t* bytes) {
  if (bytes[0] == 0) return 0;
  uint64_t fraction = 0;
  for (int i = 0; i < 4; ++i) fraction |= uint64_t{bytes[1 + i]} << (8 * i);
  fraction |= uint64_t{bytes[5] & 0x7Fu} << 32;
  const double magnitude = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -39),
                                      bytes[0] - 129);
  return (bytes[5] & 0x80) ? -magnitude : magnitude;
}
