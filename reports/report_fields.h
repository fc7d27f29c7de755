// The fields report lines are joined from. Every rule about how wide an amount is decides on
// the text as shown, never on the raw value: a loaded 999.99 is 999.9900000002235.
#pragma once

#include <string>
#include <string_view>

#include "plan/money.h"

std::string Blanks(int count);
// Pads with blanks or cuts to the report width.
std::string FitReportLine(std::string line);
// A name left-aligned in its width, blank-padded.
std::string LeftAligned(std::string_view text, int width);
// A debt's name as the reports' name column holds it: code page text, cut or padded to the
// column's 12 characters.
std::string ReportName(std::string_view utf8_name);
// An amount with cents, right-aligned; an amount too wide for the field with cents is shown in
// whole dollars instead, so that it pushes no later field out of its column.
std::string AmountOrDollars(Money value, int width);
// What every table shows in place of a figure that cannot be known, as wide as FormatAmount's
// text so that the columns after it stay in line.
constexpr std::string_view kUndeterminedFigure = " Undetermined";
// A month cell of the monthly reports: "    ***" for nothing paid or owed, else whole dollars;
// seven asterisks when even those are too wide for the cell.
std::string MonthCell(Money value);
// An amount with cents and a comma between each group of three dollar digits, right-aligned.
std::string AmountWithCommas(Money value, int width);
