/*
 * Turns a payoff picture into CSV text: a header row, then one row per month from 1 up to the
 * longer of the two lines, each owed total taken from the picture's figures.
 */
#include "cli/chart_csv.h"

#include <algorithm>

#include "answers/csv.h"

namespace {

// A point past the line's figures owes 0.00 once that line has ended, or is left empty when its
// figures after the end are undetermined.
std::string OwedAt(const std::vector<Money>& line, int point, bool unknown_after_end) {
  if (point < static_cast<int>(line.size())) return CsvAmount(line[point]);
  return unknown_after_end ? "" : CsvAmount(0);
}

}  // namespace

std::string ChartCsv(const PayoffPicture& picture) {
  std::string csv = CsvLine({"month", "calendar month",
                             "owed with minimum payments only" + picture.baseline_note,
                             "owed with the plan"});
  const int months = std::max(picture.MinimumOnlyMonths(), picture.PlanMonths());
  for (int point = 1; point <= months; ++point) {
    csv += CsvLine({std::to_string(point), picture.calendar.IsoName(picture.MonthIndexOf(point)),
                    OwedAt(picture.minimum_only, point, picture.minimum_only_undetermined),
                    OwedAt(picture.with_plan, point, picture.plan_undetermined)});
  }
  return csv;
}
