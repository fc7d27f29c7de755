// `chart --csv`: the chart's two lines as figures, one line per month.
#pragma once

#include <string>

#include "cli/payoff_picture.h"

// Month number (1 is the plan's first month), calendar month, total owed with minimum payments
// only, total owed with the plan. A line that has ended owes 0.00; the plan's figures after
// month 72 are unknown when debts remain, and left empty.
std::string ChartCsv(const PayoffPicture& picture);
