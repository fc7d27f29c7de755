// The editing core the text and number field editors share: the field's text and cursor, the
// keys both treat alike (movement, deletion, restore, help, Ins and the exit keys) and the
// drawing. Each editor supplies what a character key does and how the edit ends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tui {

// Which editor a field is edited with: each knows its own help contexts.
enum class FieldKind : uint8_t { kText, kNumber };

// What F1 in a field shows: the program installs its help pages here, so the editors need not
// know them. Without one, F1 in a field does nothing.
using FieldHelp = void (*)(uint8_t help_context, FieldKind kind);
void SetFieldHelp(FieldHelp show_help);

struct FieldPlacement {
  int column = 1, row = 1;
  int cells = 1;  // blanked by every redraw and recoloured when the edit ends
  // The text shows through the cells and follows the cursor: a field holding more characters
  // than it has cells. Otherwise the text is written whole from the first cell.
  bool scrolls = false;
  uint8_t normal_foreground = 7, normal_background = 0;
  uint8_t edit_foreground = 15, edit_background = 4;
  uint8_t allow_leave = 0, no_idle = 0, help_context = 0;
  FieldKind kind = FieldKind::kText;
};

// The placement of a field record (TextFieldSpec or NumberFieldSpec) occupying `cells` cells.
template <typename FieldSpec>
FieldPlacement PlacementOf(const FieldSpec& field, FieldKind kind, int cells) {
  FieldPlacement placement;
  placement.kind = kind;
  placement.column = field.column;
  placement.row = field.row;
  placement.cells = cells;
  placement.normal_foreground = field.normal_foreground;
  placement.normal_background = field.normal_background;
  placement.edit_foreground = field.edit_foreground;
  placement.edit_background = field.edit_background;
  placement.allow_leave = field.allow_leave;
  placement.no_idle = field.no_idle;
  placement.help_context = field.help_context;
  return placement;
}

class FieldEditing {
 public:
  // Takes the insert mode from the keyboard flags, sets the cursor shape to match, keeps the
  // text for F2 and Esc, draws the field and puts the cursor on its first cell.
  FieldEditing(const FieldPlacement& placement, std::string text);

  // Reads keys until an exit key; each character key from 32 to 126 is handed to `type`.
  // Returns the ExitKey, kExitEsc when the edit was cancelled.
  uint8_t ReadUntilExit(const std::function<void(char)>& type);

  const std::string& text() const { return text_; }
  int position() const { return position_; }  // 1-based index of the character under the cursor
  int length() const { return static_cast<int>(text_.size()); }

  // Typing within a width: refused past the field's last cell, and in insert mode when the text
  // is full; overwrite mode replaces the character under the cursor.
  void TypeWithin(char character, int width);
  // Inserts at the position, moves one place right, redraws.
  void InsertHere(char character);
  // Removes the character at a 1-based index without redrawing (the next insert redraws).
  void EraseAt(int index);
  void StepRight();

  // Ends the edit with the given text shown (the cursor stays where it is).
  void Finish(std::string text);
  // Ends the edit with the text from entry shown and the cursor back on the first cell.
  void FinishCancelled();

 private:
  bool HandleExtendedKey(uint8_t scan, uint8_t& exit_key);
  void Backspace();
  void DeleteToEnd();
  void DeleteUnderCursor();
  void ShowHelp();
  void ToggleInsert();
  void ShowCursorShape() const;
  void Redraw() const;
  void PlaceCursor() const;
  void MoveTo(int position);
  void EndInNormalColours() const;
  int CursorColumn() const;

  FieldPlacement placement_;
  std::string text_;
  std::string entry_text_;  // for F2 and Esc
  bool insert_mode_ = false;
  int position_ = 1;
  int first_shown_ = 0;  // index of the text's character in the first cell of a scrolling field
};

}  // namespace tui
