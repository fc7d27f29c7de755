#include "plan/debt_names.h"

#include <gtest/gtest.h>

namespace {

TEST(DebtNames, NamesAlikeDifferOnlyInLetterCaseAndSurroundingBlanks) {
  struct Case {
    const char* a;
    const char* b;
    bool alike;
  };
  const Case cases[] = {
      {"Visa", "visa", true},
      {"  Visa ", "VISA", true},
      {"Café Ñ", "CAFÉ ñ", true},
      {"ÀÞ", "àþ", true},
      {"Home loan", "Home  loan", false},  // blanks inside count
      {"Visa", "Visa 2", false},
      {"×", "÷", false},  // the multiplication sign is no letter
      {"ß", "SS", false},
      {"Ω", "ω", false},  // only the Latin letters of the code page fold
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComparedDebtName(c.a) == ComparedDebtName(c.b), c.alike) << c.a << " / " << c.b;
  }
}

TEST(DebtNames, BlanksOnlyCompareAsEmpty) {
  EXPECT_EQ(ComparedDebtName("   "), "");
  EXPECT_EQ(ComparedDebtName(""), "");
}

}  // namespace
