// In-place editor for one amount or rate: digits, one leading minus sign and one point.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/real_text.h"
#include "tui/text_field.h"

namespace tui {

struct NumberFieldSpec {
  double value = 0;            // in: shown at entry; out: read back from the text, rounded to
                               // `decimals` (unchanged after Esc)
  uint8_t exit_key = 0;        // out: an ExitKey
  uint8_t allow_leave = 0;     // 1: Tab, Shift-Tab, Up and Down end the edit
  uint8_t no_idle = 0;
  uint8_t column = 1, row = 1;
  uint8_t normal_foreground = 7, edit_foreground = 15;
  uint8_t normal_background = 0, edit_background = 4;
  uint8_t width = 1;           // limit for digits; the field occupies width + 4 cells
  uint8_t decimals = 2;
  uint8_t help_context = 0;
};

void EditNumberField(NumberFieldSpec& field);

// The cells a field of `width` digits occupies: room beyond the digits for the minus sign, the
// point and the cursor behind them.
constexpr int NumberFieldCells(int width) { return width + 4; }

// The text a value is edited as: RealText with the field's decimals, tidied (.75, 234.5, 12, 0).
std::string EntryText(double value, int decimals);

}  // namespace tui
