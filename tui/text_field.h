// In-place editor for one single-line text field.
#pragma once

#include <cstdint>
#include <string>

#include "tui/exit_keys.h"

namespace tui {

struct TextFieldSpec {
  std::string text;            // in: shown at entry; out: the edited text (at most 80 characters)
  uint8_t exit_key = 0;        // out: an ExitKey
  uint8_t allow_leave = 0;     // 1: Tab, Shift-Tab, Up and Down end the edit
  uint8_t no_idle = 0;         // passed to ReadKeyCode
  uint8_t column = 1, row = 1;
  uint8_t normal_foreground = 7, edit_foreground = 15;
  uint8_t normal_background = 0, edit_background = 4;
  uint8_t width = 1;           // characters the field holds and cells it occupies
  // More characters than `width` that the field holds, its text scrolling through the width's
  // cells; 0: the width.
  uint8_t capacity = 0;
  uint8_t help_context = 0;    // the help topic F1 shows
};

// Edits the field until an exit key; the cursor is hidden on return.
void EditTextField(TextFieldSpec& field);

}  // namespace tui
