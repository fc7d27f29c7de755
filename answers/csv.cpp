#include "answers/csv.h"

#include <cctype>

namespace {

// An optional sign, digits and an optional decimal part: what a spreadsheet takes as a number
// and never as a formula.
bool PlainNumber(const std::string& text) {
  std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
  const std::size_t digits_start = i;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] == '.' && !point) {
      point = true;
    } else if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return i > digits_start + (point ? 1 : 0);
}

// A spreadsheet runs a cell starting with one of these as a formula (tab and carriage return
// hide one from the eye); an apostrophe before it makes the cell plain text again.
bool ReadAsFormula(const std::string& text) {
  return !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos &&
         !PlainNumber(text);
}

}  // namespace

std::string CsvField(const std::string& given) {
  const std::string text = ReadAsFormula(given) ? "'" + given : given;
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  return line + "\r\n";
}

std::string CsvAmount(Money value) { return MoneyText(value, 0, 2); }
