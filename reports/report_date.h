// The day a report is prepared on, as its page headers show it, and the year its first year
// block is labelled with. The caller decides the day; the reports only print it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

struct ReportDate {
  std::string prepared;  // " 3/ 7/2027"
  int first_year = 0;    // the year a `.TQL` plan's first month falls in (the file has none)
};

// The year rule: this year, or next year when a plan that starts in January is prepared in
// December (its months then begin after the turn of the year).
int FirstReportYear(const platform::DateTime& today, int start_month);

ReportDate ReportDateOf(const platform::DateTime& today, int start_month);
