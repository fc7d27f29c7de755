#include "tui/text_field.h"

#include "tui/field_editing.h"

namespace tui {

void EditTextField(TextFieldSpec& field) {
  FieldEditing editing(PlacementOf(field, FieldKind::kText, field.width), field.text);
  field.exit_key = editing.ReadUntilExit(
      [&editing, width = field.width](char character) { editing.TypeWithin(character, width); });
  if (field.exit_key == kExitEsc) {
    editing.FinishCancelled();
  } else {
    editing.Finish(editing.text());
  }
  field.text = editing.text();
}

}  // namespace tui
