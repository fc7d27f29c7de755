/*
 * Small text helpers for command-line output: trimming padded names, counting UTF-8 characters as
 * columns, padding to a column width, amounts without leading blanks, and month counts.
 */
#include "answers/output_text.h"


#include "plan/money.h"

std::string DisplayName(std::string_view name) {
  // Only trailing blanks are removed; an empty or all-blank name gives an empty string.
  const std::size_t last = name.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view()
                                                    : name.substr(0, last + 1));
}

int ColumnsOf(std::string_view utf8) {
  int columns = 0;
  for (char c : utf8) {
    // Only lead bytes are counted. For example, "é" takes two bytes but counts as one column.
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++columns;  // not a continuation byte
  }
  return columns;
}

std::string PaddedToColumns(std::string_view utf8, int width) {
  const int columns = ColumnsOf(utf8);
  std::string padded(utf8);
  // Text already at or beyond `width` is returned whole, never cut.
  if (columns < width) padded.append(width - columns, ' ');
  return padded;
}

std::string AmountText(Money value) {
  const std::string text = FormatAmount(value);
  // Drops the left padding that FormatAmount adds for column alignment.
  return text.substr(text.find_first_not_of(' '));
}

std::string MonthsText(int months) {
  return std::to_string(months) + (months == 1 ? " month" : " months");
}

