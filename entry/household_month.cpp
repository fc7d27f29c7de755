/*
 * Converts between the plan's month indexes and the texts the screens show or people type.
 * ShownMonth counts twelve indexes to a year from the first year. TypedMonth trims the text and
 * lets Split read year and month by its separator, then range-checks both before making an index.
 */
#include "entry/household_month.h"

#include <cctype>

namespace {

// The years the plan file takes.
constexpr int kEarliestYear = 1900, kLatestYear = 9999;

const char* const kMonthNames[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A non-blank exists here, so find_last_not_of finds one too: "  May 2027 " gives "May 2027".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number written in digits only, or -1.
int Digits(std::string_view text) {
  // At most four digits keeps the value at most 9999, well inside an int.
  if (text.empty() || text.size() > 4) return -1;
  int value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// 1..12 for a start of a month's name of three letters or more, in any letter case; else 0.
int MonthOfName(std::string_view word) {
  if (word.size() < 3) return 0;
  for (int month = 1; month <= 12; ++month) {
    const std::string_view name = kMonthNames[month - 1];
    // A word longer than the name cannot be its start, so "Mayday" matches no month.
    if (word.size() > name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(word[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (same) return month;
  }
  return 0;
}

struct YearAndMonth {
  int year = -1;
  int month = 0;  // 1..12; 0: none
};

YearAndMonth Split(std::string_view text) {
  if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
    // The year comes before the dash, as in "2027-08".
    return {Digits(text.substr(0, dash)), Digits(text.substr(dash + 1))};
  }
  if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    // The month comes before the slash, as in "8/2027".
    return {Digits(text.substr(slash + 1)), Digits(text.substr(0, slash))};
  }
  if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
    // The year is trimmed, so "Aug  2027" with two blanks still reads.
    return {Digits(Trimmed(text.substr(blank + 1))), MonthOfName(text.substr(0, blank))};
  }
  return {};
}

}  // namespace

std::string ShownMonth(int first_year, int month) {
  // Index 20 with first year 2026: 19 / 12 is 1, giving 2027, and 19 % 12 is 7, giving "Aug 2027".
  const int year = first_year + (month - 1) / 12;
  return std::string(kMonthNames[(month - 1) % 12], 3) + " " + std::to_string(year);
}

std::optional<int> TypedMonth(std::string_view text, int first_year) {
  const YearAndMonth typed = Split(Trimmed(text));
  if (typed.year < kEarliestYear || typed.year > kLatestYear || typed.month < 1 ||
      typed.month > 12) {
    return std::nullopt;
  }
  // Years before first_year give zero or less: "Dec 2025" with first year 2026 is index 0.
  return (typed.year - first_year) * 12 + typed.month;
}
