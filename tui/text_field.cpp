/*
 * Edits a text field through the shared field editor, letting it hold up to its capacity and
 * scrolling when that capacity exceeds the width.
 */
#include "tui/text_field.h"

#include <algorithm>

#include "tui/field_editing.h"

namespace tui {

void EditTextField(TextFieldSpec& field) {
  FieldPlacement placement = PlacementOf(field, FieldKind::kText, field.width);
  // A capacity below the width, such as 0, means the width; width 10 with capacity 30 scrolls.
  const int capacity = std::max(field.capacity, field.width);
  placement.scrolls = capacity > field.width;
  FieldEditing editing(placement, field.text);
  field.exit_key = editing.ReadUntilExit(
      [&editing, capacity](char character) { editing.TypeWithin(character, capacity); });
  if (field.exit_key == kExitEsc) {
    editing.FinishCancelled();
  } else {
    editing.Finish(editing.text());
  }
  field.text = editing.text();
}

}  // namespace tui
