/*
 * Builds CSV text. A field is quoted only when it holds a comma, quote, CR or LF, and each line
 * ends in CR LF.
 */
#include "cli/csv.h"

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // Each quote is written twice inside the quotes, so a"b becomes "a""b".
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
