// Money: the number type of every amount, rate, ratio and month count, its texts and its
// 6-byte stored form (the form plan files hold).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using Money = double;

// The decimal text of a value: the first 12 significant digits (the rest dropped), rounded half
// away from zero at the last of `decimals` decimals, blanks in front up to `width`.
std::string MoneyText(Money value, int width, int decimals);
// MoneyText(value, 0, 2) read back as a number.
Money RoundToCents(Money value);
// 13 characters, right-aligned, thousands commas where they fit.
std::string FormatAmount(Money value);
// 13 characters; the whole month count's last digit falls under FormatAmount's units digit.
std::string FormatMonths(Money value);

// Reads a number as the field editors do: leading blanks, an optional sign ("+", "-" or a
// blank), digits, optionally a point and digits. Empty or malformed text reads as 0.
Money ValueOfText(std::string_view text);

using StoredMoney = std::array<uint8_t, 6>;
StoredMoney ToBytes(Money value);
Money FromBytes(const uint8_t* bytes);
