/*
 * Checks the conversion between a plan month, counted from 1 in January of the first year, and its
 * text. ShownMonth writes the short month name and the year. TypedMonth reads several written
 * forms and returns nullopt when it can read no month. A round trip over all 600 plan months ties
 * the two together.
 */
#include "entry/household_month.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFirstYear = 2027;

TEST(HouseholdMonth, ShownWithTheMonthsShortNameAndItsYear) {
  EXPECT_EQ(ShownMonth(kFirstYear, 1), "Jan 2027");
  EXPECT_EQ(ShownMonth(kFirstYear, 8), "Aug 2027");
  EXPECT_EQ(ShownMonth(kFirstYear, 12), "Dec 2027");
  EXPECT_EQ(ShownMonth(kFirstYear, 13), "Jan 2028");
  // Month 600 is 49 whole years plus 12 months, so it is Dec of 2027 + 49 = 2076.
  EXPECT_EQ(ShownMonth(kFirstYear, 600), "Dec 2076");
}

TEST(HouseholdMonth, TypedMonthsInEveryWrittenForm) {
  struct Case {
    const char* typed;
    std::optional<int> month;
  };
  // Sept 2028 is 12 + 9 = 21, and Dec 2026 is 0. Years 1900 to 9999 are read, which gives months
  // before the first year too, down to (1900 − 2027) × 12 + 1. The years 1899 and 10000 are
  // refused.
  const Case cases[] = {
      {"Aug 2027", 8},       {"aug 2027", 8},         {"AUGUST 2027", 8},
      {"Sept 2028", 21},     {"  Mar   2027 ", 3},    {"2027-08", 8},
      {"2029-1", 25},        {"08/2027", 8},          {"8/2027", 8},
      {"Dec 2026", 0},       {"Jan 1900", (1900 - kFirstYear) * 12 + 1},
      {"Dec 9999", (9999 - kFirstYear) * 12 + 12},
      // Nothing a month can be read from.
      {"", std::nullopt},    {"Au 2027", std::nullopt},   {"Augusts 2027", std::nullopt},
      {"Aug", std::nullopt}, {"Aug 27x", std::nullopt},   {"2027-13", std::nullopt},
      {"2027-00", std::nullopt}, {"13/2027", std::nullopt}, {"Aug 1899", std::nullopt},
      {"Aug 10000", std::nullopt}, {"2027", std::nullopt}, {"2027-08-01", std::nullopt},
      {"-08/2027", std::nullopt},  {"Aug -2027", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedMonth(c.typed, kFirstYear), c.month) << '"' << c.typed << '"';
  }
}

TEST(HouseholdMonth, EveryShownMonthIsReadBack) {
  for (int month = 1; month <= 600; ++month) {
    EXPECT_EQ(TypedMonth(ShownMonth(kFirstYear, month), kFirstYear), month) << month;
  }
}

}  // namespace
