// Texts of the plan as the command line writes them: the planner keeps its characters in the
// PC's code page, standard output and files get UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "plan/money.h"

// A debt's name (UTF-8) without the blanks the entry forms pad it with.
std::string DisplayName(std::string_view name);
// The columns UTF-8 text takes: one a character.
int ColumnsOf(std::string_view utf8);
// UTF-8 text padded with blanks to `width` columns. Every code page character is one column
// however many bytes it takes, so a name with an accent keeps the columns after it in line.
std::string PaddedToColumns(std::string_view utf8, int width);
// An amount as FormatAmount gives it, without the blanks in front: "1,234.56".
std::string AmountText(Money value);
// "1 month", "7 months".
std::string MonthsText(int months);
