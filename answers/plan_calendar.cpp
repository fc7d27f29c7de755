/*
 * Names a plan's month indexes in short, long and ISO forms, using PlanCalendar's YearOf and
 * MonthOf. TodaysCalendar picks the first year from the platform clock by the reports' year rule.
 */
#include "answers/plan_calendar.h"

#include <cstdio>

#include "platform/platform.h"
#include "reports/report_date.h"

namespace {

const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

}  // namespace

std::string PlanCalendar::ShortName(int month_index) const {
  // MonthOf gives 1 to 12, so subtracting 1 indexes the name table, and the first three characters
  // form the short name. For example, index 15 with first_year 2027 gives "Mar 2028".
  return std::string(kMonthNames[MonthOf(month_index) - 1], 3) + " " +
         std::to_string(YearOf(month_index));
}

std::string PlanCalendar::LongName(int month_index) const {
  return std::string(kMonthNames[MonthOf(month_index) - 1]) + " " +
         std::to_string(YearOf(month_index));
}

std::string PlanCalendar::IsoName(int month_index) const {
  char text[16];
  // The year is zero-padded to four digits and the month to two. Index 0 with first_year 2027
  // gives "2026-12".
  std::snprintf(text, sizeof text, "%04d-%02d", YearOf(month_index), MonthOf(month_index));
  return text;
}

PlanCalendar TodaysCalendar(int start_month) {
  return PlanCalendar{FirstReportYear(platform::TheClock().Now(), start_month)};
}
