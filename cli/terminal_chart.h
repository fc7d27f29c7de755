// `chart`: the payoff drawn with Unicode characters for a terminal, at most 80 columns wide:
// the total owed with the plan as an area of block characters, with minimum payments only as a
// braille line, a dollar axis, a month axis from the plan's start month and a legend with the
// months to debt free of each.
#pragma once

#include <string>

#include "cli/payoff_picture.h"

// `colour` adds the terminal's colour codes: the plan green, minimum payments only red.
std::string TerminalChart(const PayoffPicture& picture, bool colour);
