// When two debts of a plan count as having the same name.
#pragma once

#include <string>
#include <string_view>

// A UTF-8 name as two names are compared: the blanks around it dropped, the letters of the
// Latin alphabets of the code page (A-Z, and À-Þ but ×) in lower case. Names alike compare equal.
std::string ComparedDebtName(std::string_view name);
