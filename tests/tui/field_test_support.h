// Shared pieces of the field editor tests: scripting keys as text and counting refusal beeps.
#pragma once

#include <string_view>
#include <vector>

#include "support/headless_test.h"
#include "support/key_script.h"
#include "tui/screen.h"

class FieldEditorTest : public HeadlessTest {
 protected:
  void Script(std::string_view keys) {
    for (const platform::KeyCode& key : key_script::Parse(keys)) machine.Key(key);
  }
  void SetInsertMode(bool on) { machine.SetKeyboardFlags(on ? platform::kInsertFlag : 0); }
  bool InsertFlag() const {
    return (const_cast<platform::HeadlessBackend&>(machine).KeyboardFlags() &
            platform::kInsertFlag) != 0;
  }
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
