// Calendar months of a plan. Month index 1 is January of the plan's first calendar year, as in
// the schedules; the year is the one the monthly reports label their first year block with.
#pragma once

#include <string>

struct PlanCalendar {
  int first_year;

  // Any index has its month: 0 is December of the year before, as the schedules' month before
  // the start is.
  int YearOf(int month_index) const { return first_year + YearsAfterFirst(month_index); }
  static int MonthOf(int month_index) { return month_index - 12 * YearsAfterFirst(month_index); }
  std::string ShortName(int month_index) const;  // "Mar 2027"
  std::string LongName(int month_index) const;   // "March 2027"
  std::string IsoName(int month_index) const;    // "2027-03"

 private:
  // Whole years from January of the first year, rounded down before it too.
  static int YearsAfterFirst(int month_index) {
    const int months = month_index - 1;
    return months >= 0 ? months / 12 : -((-months + 11) / 12);
  }
};

// The calendar of a plan starting in `start_month` as prepared today: the reports' year rule.
PlanCalendar TodaysCalendar(int start_month);
