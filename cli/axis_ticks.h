// Where a chart's axes get their labelled ticks. Pure arithmetic, apart from any drawing.
#pragma once

#include <string>

#include "plan/money.h"

// The dollar step between `steps` equal ticks from 0 that reach at least `highest`: a round
// number of whole dollars (1, 2, 3, 4, 5, 6 or 8 times a power of ten, or 2.5 times one from 10
// up), the smallest that covers.
Money DollarStep(Money highest, int steps);

// The ticks of `step` above 0 that the dollar axis needs: it ends at the first tick at or
// above `highest`, never more than one step above it. At least one.
int TicksToReach(Money highest, Money step);

// The months between labelled ticks of a month axis spanning `months` over `columns`, so that
// labels start at least `gap` columns apart: the fewest of 1, 2, 3, 6 and whole years.
int MonthStep(int months, int columns, int gap);

// "$0", "$2,500", "$1,000,000".
std::string DollarLabel(Money value);
