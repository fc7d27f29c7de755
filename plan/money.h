// Money: the number type of every amount, rate, ratio and month count, its texts and its
// 6-byte stored form (the form plan files hold).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/real_text.h"

using Money = double;

// The run time's decimal text of a value (see platform::RealText).
inline std::string MoneyText(Money value, int width, int decimals) {
  return platform::RealText(value, width, decimals);
}
// MoneyText(value, 0, 2) read back as a number.
Money RoundToCents(Money value);
// 13 characters, right-aligned, thousands commas where they fit.
std::string FormatAmount(Money value);
// 13 characters; the whole month count's last digit falls under FormatAmount's units digit.
std::string FormatMonths(Money value);

// A figure as a screen shows it in a field `width` cells wide: the text when it fits, otherwise
// asterisks filling the field. A screen never lets a figure spill over the frame or its
// neighbours, however large a damaged or extreme plan makes it; the reports print the figures
// as computed.
std::string FigureInField(std::string text, int width);

// Reads a number as the field editors do (see platform::RealValue).
inline Money ValueOfText(std::string_view text) { return platform::RealValue(text); }

using StoredMoney = std::array<uint8_t, 6>;
StoredMoney ToBytes(Money value);
Money FromBytes(const uint8_t* bytes);
// The value as its 6-byte form holds it.
inline Money AsStored(Money value) { return FromBytes(ToBytes(value).data()); }
