// The results screen's lines for the worked example plan: creditor A (balance 1000, 12 %,
// payment 100) and B (500, 24 %, 50), pledge money 100, Plan 1 from January, highest rate
// first. B goes first and every debt is paid in month 7.
#pragma once

namespace worked_example {

struct ResultsLine {
  int row;
  const char* label;
  const char* figure;  // 13 characters from column 49
};

constexpr ResultsLine kResultsLines[] = {
    {6, "Total outstanding debts......", "     1,500.00"},
    {7, "Total interest paid..........", "       209.80"},
    {8, "Total money paid.............", "     1,709.80"},
    {13, "Total outstanding debts......", "     1,500.00"},
    {14, "Total interest paid..........", "        66.91"},
    {15, "Total money paid.............", "     1,566.91"},
    {16, "Number of months required", "         7   "},
    {18, "Total savings realized.......", "       142.90"},
};

}  // namespace worked_example
