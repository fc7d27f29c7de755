#include "plan/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(MoneyTest, MoneyText) {
  struct Case {
    Money value;
    int width;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 2, "0.00"},
      {0.125, 0, 2, "0.13"},    // halves go away from zero
      {-0.125, 0, 2, "-0.13"},
      {-0.001, 0, 2, "-0.00"},  // the sign stays on a value that rounds to zero
      {0.004, 0, 2, "0.00"},
      {0.005, 0, 2, "0.01"},
      {1.005, 0, 2, "1.01"},    // as typed, although the binary form lies just below
      {2.675, 0, 2, "2.68"},
      {99.995, 0, 2, "100.00"}, // the carry runs out of the first digit
      {999.5, 0, 0, "1000"},
      {12.5, 0, 2, "12.50"},
      {12, 0, 0, "12"},
      {1234567.891, 0, 2, "1234567.89"},
      {150, 8, 2, "  150.00"},
      {-7, 5, 1, " -7.0"},
      {123456, 3, 0, "123456"},  // a longer text is kept whole
      {2499.6, 4, 0, "2500"},
      // Digits past the 12th are dropped before rounding, not used for it.
      {123456789.125, 0, 2, "123456789.13"},
      {1234567890.125, 0, 2, "1234567890.12"},
      {0.0000000001234, 0, 11, "0.00000000012"},
      {1.23456789012345, 0, 14, "1.23456789012"},  // at most 11 decimals
      {1e15, 0, 0, "1000000000000000"},
      {-0.0, 0, 2, "0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoneyText(c.value, c.width, c.decimals), c.text)
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(MoneyTest, RoundToCents) {
  const struct {
    Money value;
    Money rounded;
  } cases[] = {
      {12.345, 12.35}, {-12.345, -12.35}, {0.004, 0}, {-0.004, 0}, {18.0 * 2500 / 1200, 37.5},
      {21.99 * 1234.56 / 1200, 22.62}, {100, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToCents(c.value), c.rounded) << c.value;
  EXPECT_FALSE(std::signbit(RoundToCents(-0.004))) << "a rounded-away amount is plain zero";
}

TEST(MoneyTest, FormatAmount) {
  const struct {
    Money value;
    const char* text;
  } cases[] = {
      {0, "         0.00"},
      {999.99, "       999.99"},
      {1000, "     1,000.00"},
      {1234.56, "     1,234.56"},
      {1234567.891, " 1,234,567.89"},
      {12345678.9, "12,345,678.90"},
      {123456789, " 123456789.00"},  // nine integer digits: no commas
      {-123.45, "      -123.45"},
      {-123456.78, "  -123,456.78"},
      {-12345678.9, " -12345678.90"},  // with commas it would not fit in 13
      {999.995, "     1,000.00"},       // commas follow the rounded text
  };
  for (const auto& c : cases) EXPECT_EQ(FormatAmount(c.value), c.text) << c.value;
}

TEST(MoneyTest, FormatMonthsPutsTheUnitsUnderTheAmountUnits) {
  EXPECT_EQ(FormatMonths(12), std::string(8, ' ') + "12" + std::string(3, ' '));
  EXPECT_EQ(FormatMonths(34), std::string(8, ' ') + "34" + std::string(3, ' '));
  EXPECT_EQ(FormatMonths(3000), std::string(6, ' ') + "3000" + std::string(3, ' '));
  EXPECT_EQ(FormatMonths(0), std::string(9, ' ') + "0" + std::string(3, ' '));
  EXPECT_EQ(FormatMonths(34).find('4'), FormatAmount(34).find('4'));
}

TEST(MoneyTest, ValueOfText) {
  const struct {
    const char* text;
    Money value;
  } cases[] = {
      {"12.345", 12.345}, {"  150", 150},   {"+7", 7},     {"-2.5", -2.5}, {".25", 0.25},
      {"-.5", -0.5},      {"12.", 12},      {".", 0},      {"", 0},        {"-", 0},
      {"-.", 0},          {"   ", 0},       {"12a", 0},    {"1.2.3", 0},   {"12 ", 0},
      {"1 2", 0},         {"--1", 0},       {"- 1", 0},    {"0099.50", 99.5},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueOfText(c.text), c.value) << '"' << c.text << '"';
}

TEST(MoneyTest, StoredFormOfTheEngineConstants) {
  const struct {
    Money value;
    StoredMoney bytes;
  } cases[] = {
      {0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {15.0, {0x84, 0x00, 0x00, 0x00, 0x00, 0x70}},
      {999.0, {0x8A, 0x00, 0x00, 0x00, 0xC0, 0x79}},
      {1200.0, {0x8B, 0x00, 0x00, 0x00, 0x00, 0x16}},
      {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToBytes(c.value), c.bytes) << c.value;
    EXPECT_EQ(FromBytes(c.bytes.data()), c.value) << c.value;
  }
  EXPECT_EQ(ToBytes(-0.0), StoredMoney{}) << "zero is six zero bytes whatever its sign";
  const StoredMoney zero_exponent = {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A};
  EXPECT_EQ(FromBytes(zero_exponent.data()), 0) << "exponent 0 is zero whatever follows";
}

TEST(MoneyTest, StoredFormRoundTrips) {
  // Values that came from the stored form come back unchanged; others are narrowed to the
  // nearest 40-bit significand, which still shows to the cent.
  const Money values[] = {0.01, 0.1, 12.34, 2500.5, 99999.99, -1234.56, 1.0 / 3, 1e-30, 1e30};
  for (Money value : values) {
    const StoredMoney stored = ToBytes(value);
    const Money narrowed = FromBytes(stored.data());
    EXPECT_EQ(ToBytes(narrowed), stored) << value;
    EXPECT_LE(std::fabs(narrowed - value), std::fabs(value) * std::ldexp(1.0, -40)) << value;
    if (std::fabs(value) < 1e6) {
      EXPECT_EQ(MoneyText(narrowed, 0, 2), MoneyText(value, 0, 2)) << value;
    }
  }
  // A significand that rounds up to the next power of two moves the exponent, not the fraction.
  const Money just_below_two = std::nextafter(2.0, 0.0);
  EXPECT_EQ(FromBytes(ToBytes(just_below_two).data()), 2.0);
  // Magnitudes outside the stored range: zero below, the largest value above.
  EXPECT_EQ(ToBytes(1e-40), StoredMoney{});
  EXPECT_GT(FromBytes(ToBytes(1e300).data()), 1.7e38);
}

}  // namespace
