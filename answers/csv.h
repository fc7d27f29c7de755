// Comma-separated values as spreadsheets read them (RFC 4180): a field holding a comma, a
// quote or a line break is quoted, its quotes doubled; lines end in CR LF. A text that a
// spreadsheet would run as a formula (a creditor named "=HYPERLINK(...)") gets an apostrophe
// before it; numbers, signed ones too, stay numbers.
#pragma once

#include <string>
#include <vector>

#include "plan/money.h"

std::string CsvField(const std::string& text);
// The fields joined by commas, each quoted where needed, with the line end.
std::string CsvLine(const std::vector<std::string>& fields);
// Two decimals with a point and no thousands separators: "1234.50".
std::string CsvAmount(Money value);
