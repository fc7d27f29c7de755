/*
 * Edits a pick-one form field in place. It draws the current choice in the edit colours and reads
 * keys until one ends the edit, then stores the choice and the exit key back in the spec. Draw
 * shows a choice, while ChoiceOfLetter and ExitOfExtendedKey turn a key into a choice or an exit.
 * On return only the colours are repainted to normal, so the final choice stays on screen, and the
 * cursor is hidden.
 */
#include "entry/choice_field.h"

#include <cctype>

#include "platform/platform.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace {

void Draw(const ChoiceFieldSpec& field, int chosen) {
  std::string text = field.choices[static_cast<std::size_t>(chosen)];
  // Pads a short choice with blanks and cuts a long one, so a shorter choice fully covers the
  // longer one drawn before it.
  text.resize(field.width, ' ');
  tui::WriteAt(field.column, field.row, field.edit_foreground, field.edit_background, text);
  tui::CursorNormal();
  platform::TheDisplay().SetCursorPosition(field.column, field.row);
}

// The choice whose first letter this is, or -1.
int ChoiceOfLetter(const ChoiceFieldSpec& field, uint8_t character) {
  for (std::size_t i = 0; i < field.choices.size(); ++i) {
    const std::string& choice = field.choices[i];
    // The match ignores case and the first choice in list order wins, so of two choices that start
    // with the same letter only the earlier can be taken by its letter.
    if (!choice.empty() && std::toupper(static_cast<unsigned char>(choice[0])) ==
                               std::toupper(character)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The exit key an extended key ends the edit with, or kExitNone.
uint8_t ExitOfExtendedKey(const ChoiceFieldSpec& field, uint8_t scan) {
  if (scan == keys::kF7) return tui::kExitF7;
  const bool leaves = scan == keys::kShiftTab || scan == keys::kUp || scan == keys::kDown;
  // F7 ends the edit even when allow_leave is not 1; a leaving key becomes the exit key as its own
  // scan code.
  return leaves && field.allow_leave == 1 ? scan : static_cast<uint8_t>(tui::kExitNone);
}

}  // namespace

void EditChoiceField(ChoiceFieldSpec& field) {
  const int count = static_cast<int>(field.choices.size());
  const int at_entry = field.chosen;
  int chosen = at_entry;
  Draw(field, chosen);
  uint8_t exit_key = tui::kExitNone;
  while (exit_key == tui::kExitNone) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    int wanted = chosen;
    if (character == 0) {
      exit_key = ExitOfExtendedKey(field, scan);
      // Both steps wrap: with 3 choices, Right at 2 gives (2+1)%3 = 0 and Left at 0 gives
      // (0+3-1)%3 = 2; `choices` must not be empty.
      if (scan == keys::kRight) wanted = (chosen + 1) % count;
      if (scan == keys::kLeft) wanted = (chosen + count - 1) % count;
      if (scan == keys::kF2) wanted = at_entry;
    } else if (character == keys::kEnter || character == keys::kEsc) {
      exit_key = character;
    } else if (character == keys::kTab && field.allow_leave == 1) {
      exit_key = tui::kExitTab;
    } else if (character == ' ') {
      wanted = (chosen + 1) % count;
    } else if (const int lettered = ChoiceOfLetter(field, character); lettered >= 0) {
      wanted = lettered;
    }
    // Esc puts back the choice at entry, so `field.chosen` comes out unchanged after Esc.
    if (exit_key == tui::kExitEsc) wanted = at_entry;
    // Only a changed choice is redrawn, which also re-places the cursor.
    if (wanted != chosen) {
      chosen = wanted;
      Draw(field, chosen);
    }
  }
  field.chosen = chosen;
  field.exit_key = exit_key;
  tui::PaintAttr(field.column, field.row, field.normal_foreground, field.normal_background,
                 field.width);
  tui::CursorHide();
}
