/*
 * Runs FieldEditing, a key loop over a 1-based cursor position in a text of at most 80 characters.
 * ReadUntilExit reads keys, hands printable characters to the caller's function, which can call
 * TypeWithin or InsertHere, and handles the editing keys itself until an exit key arrives. Cursor
 * moves go through MoveTo, which scrolls a scrolling field and places the hardware cursor. The
 * caller ends the edit with Finish or FinishCancelled, which repaint the field in its normal
 * colours and hide the cursor.
 */
#include "tui/field_editing.h"

#include <algorithm>

#include "platform/platform.h"
#include "tui/exit_keys.h"
#include "tui/keys.h"
#include "tui/screen.h"

namespace tui {
namespace {

// Applies to the text itself, whatever the field's width: the constructor cuts longer text and
// InsertHere refuses to go past it.
constexpr std::size_t kMaxFieldText = 80;

bool IsPrintable(uint8_t character) { return character >= 32 && character <= 126; }

// Shared by all fields; nullptr makes F1 do nothing.
FieldHelp field_help = nullptr;

}  // namespace

void SetFieldHelp(FieldHelp show_help) { field_help = show_help; }

FieldEditing::FieldEditing(const FieldPlacement& placement, std::string text)
    : placement_(placement), text_(std::move(text)) {
  if (text_.size() > kMaxFieldText) text_.resize(kMaxFieldText);
  // Insert mode starts from the keyboard's Ins state, for each edit.
  insert_mode_ = (platform::TheKeyboard().KeyboardFlags() & platform::kInsertFlag) != 0;
  ShowCursorShape();
  // Kept after the cut to 80 characters, so F2 and Esc restore the cut text.
  entry_text_ = text_;
  Redraw();
  MoveTo(1);
}

uint8_t FieldEditing::ReadUntilExit(const std::function<void(char)>& type) {
  for (;;) {
    uint8_t character = 0, scan = 0;
    ReadKeyCode(character, scan, placement_.no_idle);
    uint8_t exit_key = kExitNone;
    // A zero character means an extended key, told apart by its scan code.
    if (character == 0) {
      if (HandleExtendedKey(scan, exit_key)) return exit_key;
    } else if (IsPrintable(character)) {
      type(static_cast<char>(character));
    } else if (character == keys::kBackspace) {
      Backspace();
    } else if (character == keys::kEnter) {
      return kExitEnter;
    } else if (character == keys::kEsc) {
      return kExitEsc;
    } else if (character == keys::kTab && placement_.allow_leave == 1) {
      return kExitTab;
    }
  }
}

// Returns true when the key ends the edit, with its exit key.
bool FieldEditing::HandleExtendedKey(uint8_t scan, uint8_t& exit_key) {
  switch (scan) {
    case keys::kShiftTab:
    case keys::kUp:
    case keys::kDown:
      if (placement_.allow_leave != 1) break;
      exit_key = scan;  // these exit keys are the keys' scan codes
      return true;
    // F7 ends the edit even in a field that may not be left.
    case keys::kF7:
      exit_key = kExitF7;
      return true;
    case keys::kF1: ShowHelp(); break;
    case keys::kF2:
      text_ = entry_text_;
      Redraw();
      MoveTo(1);
      break;
    case keys::kF6: DeleteToEnd(); break;
    case keys::kHome: MoveTo(1); break;
    case keys::kEnd: MoveTo(length() + 1); break;
    case keys::kLeft:
      if (position_ == 1) {
        RefuseBeep();
      } else {
        MoveTo(position_ - 1);
      }
      break;
    case keys::kRight:
      // The cursor may rest one place past the last character, where typing appends.
      if (position_ > length()) {
        RefuseBeep();
      } else {
        MoveTo(position_ + 1);
      }
      break;
    case keys::kIns: ToggleInsert(); break;
    case keys::kDel: DeleteUnderCursor(); break;
    default: break;
  }
  return false;
}

void FieldEditing::TypeWithin(char character, int width) {
  // Example, width 5 and text "abcde" with the cursor on 3: overwrite erases 'c' and inserts 'x',
  // giving "abxde" with the cursor on 4; insert mode beeps because the text is full.
  if (position_ > width) {
    RefuseBeep();
    return;
  }
  if (!insert_mode_) {
    if (position_ <= length()) EraseAt(position_);
  } else if (length() >= width) {
    RefuseBeep();
    return;
  }
  InsertHere(character);
}

void FieldEditing::InsertHere(char character) {
  if (text_.size() >= kMaxFieldText) {
    RefuseBeep();
    return;
  }
  // Inserted before the redraw and the move, so a scrolling field redraws with the new text.
  text_.insert(static_cast<std::size_t>(position_ - 1), 1, character);
  Redraw();
  MoveTo(position_ + 1);
}

void FieldEditing::EraseAt(int index) {
  if (index >= 1 && index <= length()) text_.erase(static_cast<std::size_t>(index - 1), 1);
}

void FieldEditing::StepRight() {
  if (position_ <= length()) MoveTo(position_ + 1);
}

void FieldEditing::Backspace() {
  if (position_ == 1) {
    RefuseBeep();
    return;
  }
  // Moving first makes the erase take the character left of the cursor.
  MoveTo(position_ - 1);
  EraseAt(position_);
  Redraw();
}

void FieldEditing::DeleteToEnd() {
  if (text_.empty() || position_ > length()) return;
  // Keeps only the characters before the cursor.
  text_.resize(static_cast<std::size_t>(position_ - 1));
  Redraw();
}

void FieldEditing::DeleteUnderCursor() {
  if (text_.empty() || position_ > length()) return;
  EraseAt(position_);
  Redraw();
}

void FieldEditing::ShowHelp() {
  if (field_help == nullptr) return;
  CursorHide();
  field_help(placement_.help_context, placement_.kind);
  ShowCursorShape();
  // A help page restores the cursor relative to its own text window, which need not contain
  // the field; put it back on the field.
  PlaceCursor();
}

void FieldEditing::ToggleInsert() {
  insert_mode_ = !insert_mode_;
  ShowCursorShape();
}

void FieldEditing::ShowCursorShape() const {
  if (insert_mode_) {
    CursorBlock();
  } else {
    CursorNormal();
  }
}

void FieldEditing::Redraw() const {
  // The cells are blanked first so that a shorter text leaves no old characters behind.
  WriteAt(placement_.column, placement_.row, placement_.edit_foreground,
          placement_.edit_background, std::string(static_cast<std::size_t>(placement_.cells), ' '));
  const std::string_view text(text_);
  // A scrolling field shows up to cells characters from first_shown_; the min keeps substr from
  // starting past the end.
  WriteAt(placement_.column, placement_.row, placement_.edit_foreground,
          placement_.edit_background,
          placement_.scrolls
              ? text.substr(std::min(static_cast<std::size_t>(first_shown_), text.size()),
                            static_cast<std::size_t>(placement_.cells))
              : text);
}

int FieldEditing::CursorColumn() const {
  // Example: column 10, cursor on 15 and first_shown_ 5 put the cursor in screen column 19.
  return placement_.column + position_ - 1 - first_shown_;
}

void FieldEditing::PlaceCursor() const {
  platform::TheDisplay().SetCursorPosition(CursorColumn(), placement_.row);
}

// A scrolling field turns its text just enough to keep the cursor on one of its cells.
void FieldEditing::MoveTo(int position) {
  position_ = position;
  if (placement_.scrolls) {
    // Keeps first_shown_ between position - cells and position - 1, which needs cells of at least
    // 1. Example: 10 cells, position 15 and first_shown_ 0 give 5, and the cursor lands in the
    // last cell.
    const int first = std::clamp(first_shown_, position_ - placement_.cells, position_ - 1);
    if (first != first_shown_) {
      first_shown_ = first;
      Redraw();
    }
  }
  PlaceCursor();
}

void FieldEditing::Finish(std::string text) {
  text_ = std::move(text);
  // The new text may be shorter than the old, so the cursor is pulled back to at most one past its
  // end.
  if (position_ > length() + 1) position_ = length() + 1;
  first_shown_ = 0;  // a scrolling field is left showing its text from the start
  Redraw();
  EndInNormalColours();
}

void FieldEditing::FinishCancelled() {
  text_ = entry_text_;
  Redraw();
  MoveTo(1);
  EndInNormalColours();
}

void FieldEditing::EndInNormalColours() const {
  // Only the colours are repainted; the characters drawn by Finish or FinishCancelled stay.
  PaintAttr(placement_.column, placement_.row, placement_.normal_foreground,
            placement_.normal_background, static_cast<uint16_t>(placement_.cells));
  CursorHide();
}

}  // namespace tui
