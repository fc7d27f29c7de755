// Shared pieces of the field editor tests: placing a field, scripting keys as text, counting
// refusal beeps and a help that records what F1 asked for.
#pragma once

#include <string_view>
#include <vector>

#include "support/headless_test.h"
#include "support/key_script.h"
#include "tui/field_editing.h"
#include "tui/screen.h"

// Stands in for the help pages: notes each help context (and the editor) asked for and, as a
// page does, hides the cursor and leaves it elsewhere, so that the editor has to put its own
// cursor back.
inline std::vector<uint8_t>& HelpContextsShown() {
  static std::vector<uint8_t> shown;
  return shown;
}
inline tui::FieldKind& LastHelpKind() {
  static tui::FieldKind kind = tui::FieldKind::kText;
  return kind;
}
inline void RecordHelp(uint8_t help_context, tui::FieldKind kind) {
  HelpContextsShown().push_back(help_context);
  LastHelpKind() = kind;
  platform::TheDisplay().SetCursorShape(0x20, 0);
  platform::TheDisplay().SetCursorPosition(1, 1);
}

class FieldEditorTest : public HeadlessTest {
 protected:
  FieldEditorTest() {
    HelpContextsShown().clear();
    tui::SetFieldHelp(RecordHelp);
  }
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
  // The refusal signals given since the first `from` tones; each must be 1100 Hz for 15 ms, or
  // cut short to 0 ms when the next key was already waiting (as in every scripted table).
  int RefusalBeepsSince(std::size_t from) const {
    int count = 0;
    const std::vector<platform::Tone>& tones = machine.Tones();
    for (std::size_t i = from; i < tones.size(); ++i) {
      const platform::Tone& tone = tones[i];
      if (tone.hertz == 0) continue;
      EXPECT_EQ(tone.hertz, 1100);
      EXPECT_TRUE(tone.length_ms == 15 || tone.length_ms == 0) << tone.length_ms;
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
