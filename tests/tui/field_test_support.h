// Shared pieces of the field editor tests: placing a field, scripting keys as text and counting
// refusal beeps.
#pragma once

#include <string_view>
#include <vector>

#include "support/headless_test.h"
#include "support/key_script.h"
#include "tui/screen.h"

class FieldEditorTest : public HeadlessTest {
 protected:
  // A field of either editor: black on light grey at rest, white on red while it is edited.
  template <typename FieldSpec>
  static FieldSpec FieldAt(int column, int row, int width) {
    FieldSpec field;
    field.column = static_cast<uint8_t>(column);
    field.row = static_cast<uint8_t>(row);
    field.width = static_cast<uint8_t>(width);
    field.normal_foreground = 0;
    field.normal_background = 7;
    field.edit_foreground = 15;
    field.edit_background = 4;
    return field;
  }
  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }
  void SetInsertMode(bool on) { machine.SetKeyboardFlags(on ? platform::kInsertFlag : 0); }
  bool InsertFlag() { return (machine.KeyboardFlags() & platform::kInsertFlag) != 0; }
  // The refusal signals given since the first `from` tones; each must be 1100 Hz for 15 ms.
  int RefusalBeepsSince(std::size_t from) const {
    int count = 0;
    const std::vector<platform::Tone>& tones = machine.Tones();
    for (std::size_t i = from; i < tones.size(); ++i) {
      const platform::Tone& tone = tones[i];
      if (tone.hertz == 0) continue;
      EXPECT_EQ(tone.hertz, 1100);
      EXPECT_EQ(tone.length_ms, 15);
      ++count;
    }
    return count;
  }
  struct CursorState {
    int column, row;
    uint8_t start, end;
  };
  CursorState Cursor() {
    CursorState state{};
    machine.CursorPosition(state.column, state.row);
    machine.CursorShape(state.start, state.end);
    return state;
  }
};
