/*
 * Tests CsvField, CsvLine and CsvAmount. CsvField quotes a field only for commas, double quotes or
 * line breaks, doubling inner quotes. It prefixes an apostrophe to a text starting like a formula.
 * CsvLine joins fields with commas and ends the line in CR LF.
 */
#include "answers/csv.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvTest, FieldsAreQuotedOnlyWhenASpreadsheetWouldMisreadThem) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"Visa", "Visa"},
      {"", ""},
      {"Visa, Gold", "\"Visa, Gold\""},
      {"The \"Big\" One", "\"The \"\"Big\"\" One\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"Car & <Loan>", "Car & <Loan>"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// A leading =, +, -, @, tab or carriage return gets an apostrophe unless the whole text reads as a
// signed number, so "-.5" stays while "-" and "+." do not; the prefix comes before quoting, which
// is why "\r=1" and "=A1,B1" are both prefixed and quoted.
TEST(CsvTest, ATextASpreadsheetWouldRunAsAFormulaStaysText) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"=1+1", "'=1+1"},
      {"+CMD|' /C calc'!A0", "'+CMD|' /C calc'!A0"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "\"'\r=1\""},
      {"=A1,B1", "\"'=A1,B1\""},
      {"-", "'-"},
      {"+.", "'+."},
      {"-12.50", "-12.50"},
      {"+7", "+7"},
      {"-.5", "-.5"},
      {"1234.50", "1234.50"},
      {"A=B", "A=B"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(CsvTest, LinesEndInCarriageReturnAndLineFeedAndAmountsHaveTwoDecimals) {
  EXPECT_EQ(CsvLine({"2027", "A, B", CsvAmount(1234.5)}), "2027,\"A, B\",1234.50\r\n");
  // 0.125 is exact in binary, so this shows a half cent rounding up to 0.13 rather than to the
  // even 0.12.
  EXPECT_EQ(CsvAmount(0.125), "0.13");
  EXPECT_EQ(CsvAmount(99999.99), "99999.99");
}

}  // namespace
