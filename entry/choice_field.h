// A form field that holds one of a few fixed choices, switched in place: the twin of the text
// and number field editors for a value that is picked rather than typed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/exit_keys.h"

struct ChoiceFieldSpec {
  std::vector<std::string> choices;  // code page texts, at most `width` characters each
  int chosen = 0;                    // in: shown at entry; out: the choice taken (as at entry
                                     // after Esc)
  uint8_t exit_key = 0;              // out: an ExitKey
  uint8_t allow_leave = 0;           // 1: Tab, Shift-Tab, Up and Down end the edit
  uint8_t column = 1, row = 1;
  uint8_t normal_foreground = 0, edit_foreground = 15;
  uint8_t normal_background = 7, edit_background = 4;
  uint8_t width = 1;  // cells the field occupies
};

// Space, Left and Right step to the next choice (Left to the one before), a choice's first
// letter takes it, F2 goes back to the choice at entry; the exit keys end the edit as in the
// text field. The idle updates run while a key is awaited; the cursor is hidden on return.
void EditChoiceField(ChoiceFieldSpec& field);
