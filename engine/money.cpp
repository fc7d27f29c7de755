#include "engine/money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSignificantDigits = 12;
constexpr int kMaxDecimals = 11;
// A double holds 15 reliable decimal digits; what lies past them is binary noise. Reading the
// expansion at 15 digits makes a typed 1.005 round like the 1.005 the user sees, not like the
// 1.00499999... the binary form holds, and the 12-digit cut is then made on those digits.
constexpr int kReliableDigits = 15;

// The significant digits of |value| cut to 12, and the decimal place of the first digit
// (value = 0.d1d2... x 10^(exponent + 1)).
struct DecimalDigits {
  char digits[kSignificantDigits];
  int exponent;
};

DecimalDigits LeadingDigits(double magnitude) {
  DecimalDigits result{};
  std::memset(result.digits, '0', sizeof result.digits);
  result.exponent = 0;
  if (magnitude == 0) return result;
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", kReliableDigits - 1, magnitude);
  // text is "d.dddddddddddddde+XX"
  result.digits[0] = text[0];
  std::memcpy(result.digits + 1, text + 2, kSignificantDigits - 1);
  result.exponent = std::atoi(std::strchr(text, 'e') + 1);
  return result;
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string MoneyText(Money value, int width, int decimals) {
  if (!std::isfinite(value)) return PadLeft(std::isnan(value) ? "NaN" : "Inf", width);
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;

  const DecimalDigits expansion = LeadingDigits(std::fabs(value));
  auto digit_at_place = [&](int place) {  // place 0 = units, -1 = tenths, ...
    const int index = expansion.exponent - place;
    return (index >= 0 && index < kSignificantDigits) ? expansion.digits[index] - '0' : 0;
  };

  // Fixed-point digits from the highest integer place down to the last requested decimal.
  const int highest_place = expansion.exponent > 0 ? expansion.exponent : 0;
  std::string digits;
  for (int place = highest_place; place >= -decimals; --place)
    digits += static_cast<char>('0' + digit_at_place(place));
  if (digit_at_place(-decimals - 1) >= 5) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0)
      ++digits[i];
    else
      digits.insert(digits.begin(), '1');
  }

  const size_t integer_length = digits.size() - decimals;
  std::string text = value < 0 ? "-" : "";
  text.append(digits, 0, integer_length);
  if (decimals > 0) {
    text += '.';
    text.append(digits, integer_length, std::string::npos);
  }
  return PadLeft(text, width);
}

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
  return PadLeft(text, kWidth);
}

std::string FormatMonths(Money value) {
  // Month counts are whole and far below 10^10, so characters 11 to 13 of the padded text are
  // the point and the two decimals.
  std::string text = PadLeft(MoneyText(value, 0, 2), 13);
  text.erase(10, 3);
  return text + "   ";
}

Money ValueOfText(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  std::string number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') number += '-';
    ++at;
  }
  bool has_digits = false;
  bool has_point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      has_digits = true;
    } else if (c == '.' && !has_point) {
      has_point = true;
    } else {
      return 0;  // a character left over after the number
    }
    number += c;
  }
  if (!has_digits) return 0;  // empty, a lone sign or a lone point
  const Money value = std::strtod(number.c_str(), nullptr);
  return value == 0 ? 0 : value;  // "-0.00" reads as plain zero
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
