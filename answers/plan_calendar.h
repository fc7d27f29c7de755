// Calendar months of a plan. Month index 1 is January of the plan's first calendar year, as in
// the schedules; the year is the one the monthly reports label their first year block with.
#pragma once

#include <string>

struct PlanCalendar {
  int first_year;

  int YearOf(int month_index) const { return first_year + (month_index - 1) / 12; }
  static int MonthOf(int month_index) { return (month_index - 1) % 12 + 1; }
  std::string ShortName(int month_index) const;  // "Mar 2027"
  std::string LongName(int month_index) const;   // "March 2027"
  std::string IsoName(int month_index) const;    // "2027-03"
};

// The calendar of a plan starting in `start_month` as prepared today: the reports' year rule.
PlanCalendar TodaysCalendar(int start_month);
