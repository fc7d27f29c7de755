#include "platform/text/real_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {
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
  // Every shown amount passes through here, thousands per report, so the conversion is the
  // standard library's fast one; it rounds exactly like printf's "%.14e".
  char text[40];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, magnitude,
                                                 std::chars_format::scientific,
                                                 kReliableDigits - 1);
  *end.ptr = '\0';
  // text is "d.dddddddddddddde+XX"
  result.digits[0] = text[0];
  std::memcpy(result.digits + 1, text + 2, kSignificantDigits - 1);
  result.exponent = std::atoi(std::strchr(text, 'e') + 1);
  return result;
}

}  // namespace

std::string RealText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return RightAligned(std::isnan(value) ? "NaN" : "Inf", width);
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
  return RightAligned(text, width);
}

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

double RealValue(std::string_view text) {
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
  const double value = std::strtod(number.c_str(), nullptr);
  return value == 0 ? 0 : value;  // "-0.00" reads as plain zero
}

}  // namespace platform
