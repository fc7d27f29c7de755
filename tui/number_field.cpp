#include "tui/number_field.h"

#include "tui/field_editing.h"
#include "tui/screen.h"

namespace tui {
namespace {

bool StartsWithMinus(const std::string& text) { return !text.empty() && text[0] == '-'; }

// The minus sign goes only in front; anywhere else it is ignored without a beep.
void TypeMinus(FieldEditing& editing) {
  if (editing.position() != 1) return;
  if (StartsWithMinus(editing.text())) {
    RefuseBeep();
    return;
  }
  editing.InsertHere('-');
}

// A second point moves the one already there to the cursor.
void TypePoint(FieldEditing& editing, int width) {
  if (editing.position() > width) {
    RefuseBeep();
    return;
  }
  const std::size_t point = editing.text().find('.');
  if (point != std::string::npos && editing.position() > editing.length()) {
    RefuseBeep();
    return;
  }
  if (StartsWithMinus(editing.text()) && editing.position() == 1) editing.StepRight();
  if (point != std::string::npos) editing.EraseAt(static_cast<int>(point) + 1);
  editing.InsertHere('.');
}

void TypeNumberCharacter(FieldEditing& editing, char character, int width) {
  if (character >= '0' && character <= '9') {
    editing.TypeWithin(character, width);
  } else if (character == '-') {
    TypeMinus(editing);
  } else if (character == '.') {
    TypePoint(editing, width);
  }
}

// The text read as a number and rounded to the field's decimals through its own text form.
// RealValue reads "-0.00" as plain zero, so no negative zero reaches the plan.
double ReadRounded(const std::string& text, int decimals) {
  return platform::RealValue(platform::RealText(platform::RealValue(text), 0, decimals));
}

}  // namespace

std::string EntryText(double value, int decimals) {
  std::string text = platform::RealText(value, 0, decimals);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  if (point >= 1) {
    const std::size_t units = point - 1;  // the digit in front of the point
    if (text[units] == '0' && (units == 0 || text[units - 1] == '-')) {
      text.erase(units, 1);  // 0.25 is edited as .25
    }
  }
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text.empty() || text == "-") text = "0";
  return text;
}

void EditNumberField(NumberFieldSpec& field) {
  const int decimals = field.decimals;
  FieldEditing editing(PlacementOf(field, FieldKind::kNumber, NumberFieldCells(field.width)),
                       EntryText(field.value, decimals));
  field.exit_key = editing.ReadUntilExit([&editing, width = field.width](char character) {
    TypeNumberCharacter(editing, character, width);
  });
  if (field.exit_key == kExitEsc) {
    editing.FinishCancelled();  // the value stays as it came in
    return;
  }
  field.value = ReadRounded(editing.text(), decimals);
  editing.Finish(platform::RealText(field.value, 0, decimals));
}

}  // namespace tui
