/*
 * Builds a report's prepared-date text and the first year label from today and the plan's start
 * month.
 */
#include "reports/report_date.h"

#include <cstdio>

namespace {

constexpr int kJanuary = 1;
constexpr int kDecember = 12;

}  // namespace

int FirstReportYear(const platform::DateTime& today, int start_month) {
  // Start month 1 prepared in month 12 of year Y gives Y + 1; every other pairing gives Y.
  return start_month == kJanuary && today.month == kDecember ? today.year + 1 : today.year;
}

ReportDate ReportDateOf(const platform::DateTime& today, int start_month) {
  char prepared[40];
  // %2d pads month and day with a blank, not a zero, giving ten characters for four-digit years.
  std::snprintf(prepared, sizeof prepared, "%2d/%2d/%04d", today.month, today.day, today.year);
  return ReportDate{prepared, FirstReportYear(today, start_month)};
}
