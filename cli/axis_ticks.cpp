#include "cli/axis_ticks.h"

#include "answers/output_text.h"

Money DollarStep(Money highest, int steps) {
  constexpr Money kMultiples[] = {1, 2, 2.5, 3, 4, 5, 6, 8};
  // Amounts stay far below the last power tried; it only keeps an absurd input from looping.
  Money power = 1;
  for (; power < 1e15; power *= 10) {
    for (Money multiple : kMultiples) {
      const Money step = multiple * power;
      if (step == 2.5) continue;  // would put cents on the axis
      if (step * steps >= highest) return step;
    }
  }
  return power;
}

int TicksToReach(Money highest, Money step) {
  int ticks = 1;
  while (ticks * step < highest) ++ticks;
  return ticks;
}

int MonthStep(int months, int columns, int gap) {
  constexpr int kSteps[] = {1, 2, 3, 6, 12};
  for (int step : kSteps) {
    if (step * columns >= gap * months) return step;
  }
  int years = 2;
  while (years * 12 * columns < gap * months) ++years;
  return years * 12;
}

std::string DollarLabel(Money value) {
  const std::string amount = AmountText(value);
  return "$" + amount.substr(0, amount.size() - 3);
}
