/*
 * Edits one table row in a shadow window, one field at a time. Each field runs an edit loop that
 * repeats while its checks fail. The accepted value goes straight into the plan's row, so the
 * checks of the other fields see it at once. RecordUpdateForm keeps a copy of the row as it was
 * opened: Esc from any field puts the whole row back. F7 ends the visit only once the payment
 * still fits any rate or balance changed since it was typed.
 */
#include "entry/record_update_form.h"

#include <cstdio>
#include <string>

#include "entry/alert_box.h"
#include "entry/creditor_checks.h"
#include "entry/form_field.h"
#include "help/help.h"
#include "plan/status_line.h"
#include "plan/plan.h"
#include "tui/number_field.h"
#include "tui/screen.h"
#include "tui/text_field.h"
#include "tui/windows.h"

namespace {

constexpr int kLeft = 17, kTop = 9, kRight = 63, kBottom = 14;
constexpr int kFieldColumn = 52;  // behind the 35-character labels
constexpr int kNameRow = 11;
constexpr int kFrameForeground = 1, kFormBackground = 7;
constexpr int kTextForeground = 0;
constexpr int kFieldCount = 4;
// Field numbers run 1 for the name and 2 to 4 for kNumberFields in order; F7 returns here when the
// payment no longer fits.
constexpr int kPaymentField = 4;

const char* const kNameLabel = " Update Creditor Name............. ";
const char* const kNameStatus =
    "Update Creditor   <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done";

// The three amount fields differ only in these points.
struct NumberField {
  int row;
  const char* label;
  const char* status_line;
  uint8_t width;
  Money Creditor::*value;
  // The check for this field, given the row as stored now and the typed value.
  CheckFailures (*failures)(const Creditor&, Money, CheckingForm);
  // Only the balance is rounded to cents, and before it is checked, so the value checked is the
  // value stored.
  bool rounds_to_cents;
};

const NumberField kNumberFields[3] = {
    {12, " Update Annual Percentage Rate.... ",
     "Update APR        <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done", 5, &Creditor::APR,
     AprFailures, false},
    {13, " Update Current Balance........... ",
     "Update Balance    <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done", 8, &Creditor::Balance,
     BalanceFailures, true},
    {14, " Update Minimum Monthly Payment... ",
     "Update Payment    <F1> Help  <F2> Whoops  <Esc> Abandon  <F7> Done", 8,
     &Creditor::MinimumPayment, PaymentFailures, false},
};

void WriteText(int row, const std::string& text) {
  tui::WriteAt(kLeft, row, kTextForeground, kFormBackground, text);
}

// Every failing check gets its own box, one after the other; true when any failed.
bool ShowFailures(const CheckFailures& failures) {
  for (const std::string& message : failures) AlertBox(message);
  return !failures.empty();
}

// Every field of the form is left with Tab, Shift-Tab, Up and Down as well.
template <typename Spec>
void SetUpField(Spec& spec, int row, uint8_t width) {
  PlaceFormField(spec, kFieldColumn, row, width, kHelpUpdateRecord, 1);
}

// Cuts trailing blanks only: "ACME  " gives "ACME", and an all-blank name gives an empty string.
std::string WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// Each field keeps the value it had when it was entered, puts it back on Esc and otherwise
// stores the accepted value at once, so that the checks of the other fields see it.
uint8_t RunNameField(Creditor& row) {
  // The stored name is trimmed first, so the field opens without padding and the copy kept for Esc
  // is the trimmed name.
  row.CreditorName = WithoutTrailingBlanks(row.CreditorName.View());
  const std::string field_copy = row.CreditorName.Str();
  tui::TextFieldSpec spec;
  std::string name;
  do {
    ShowStatusText(kNameStatus);
    SetUpField(spec, kNameRow, kNameLength);
    spec.text = row.CreditorName.Str();
    tui::EditTextField(spec);
    name = TypedName(spec.text);
    // Esc skips the checks; any failure turns the exit into kExitNone, which edits the field
    // again.
    if (spec.exit_key != tui::kExitEsc && ShowFailures(NameFailures(name))) {
      spec.exit_key = tui::kExitNone;
    }
  } while (spec.exit_key == tui::kExitNone);
  row.CreditorName = spec.exit_key == tui::kExitEsc ? field_copy : PaddedName(name);
  return spec.exit_key;
}

uint8_t RunNumberField(Creditor& row, const NumberField& field) {
  // Bound through the member pointer to the plan's own row, so the final assignment writes into
  // the plan directly.
  Money& stored = row.*field.value;
  const Money field_copy = stored;
  tui::NumberFieldSpec spec;
  do {
    ShowStatusText(field.status_line);
    WriteText(field.row, field.label);
    SetUpField(spec, field.row, field.width);
    spec.decimals = 2;
    // Each retry starts from the stored value, not the rejected one.
    spec.value = stored;
    tui::EditNumberField(spec);
    if (field.rounds_to_cents) spec.value = RoundToCents(spec.value);
    if (spec.exit_key != tui::kExitEsc &&
        ShowFailures(field.failures(row, spec.value, CheckingForm::kUpdate))) {
      spec.exit_key = tui::kExitNone;
    }
  } while (spec.exit_key == tui::kExitNone);
  stored = spec.exit_key == tui::kExitEsc ? field_copy : spec.value;
  return spec.exit_key;
}

uint8_t RunField(Creditor& row, int field) {
  if (field == 1) return RunNameField(row);
  // Field 2 uses entry 0 (APR), field 3 the balance and field 4 the payment.
  return RunNumberField(row, kNumberFields[field - 2]);
}

// The payment was checked against the rate and balance it was typed with; a rate or balance
// changed since may have left it below the new finance charge or above the new balance.
bool PaymentStillFits(const Creditor& opening, const Creditor& row) {
  // When neither the rate nor the balance differs from the opening row, the payment's own check
  // still holds; otherwise it is run again on the row as it stands.
  if (row.APR == opening.APR && row.Balance == opening.Balance) return true;
  return !ShowFailures(PaymentFailures(row, row.MinimumPayment, CheckingForm::kUpdate));
}

void DrawForm(int record, const Creditor& row) {
  char record_line[24];
  // The buffer fits the 16-character prefix, two digits and the terminator.
  std::snprintf(record_line, sizeof record_line, " Record Number: %2d", record);
  WriteText(kTop, record_line);
  WriteText(kNameRow, kNameLabel);
  for (const NumberField& field : kNumberFields) WriteText(field.row, field.label);
  tui::WriteAt(kFieldColumn, kNameRow, kTextForeground, kFormBackground, row.CreditorName.View());
  for (const NumberField& field : kNumberFields) {
    tui::WriteAt(kFieldColumn, field.row, kTextForeground, kFormBackground,
                 FigureInField(MoneyText(row.*field.value, 0, 2),
                               tui::NumberFieldCells(field.width)));
  }
}

}  // namespace

void RecordUpdateForm(Plan& plan, int record) {
  // An out-of-range record returns before any window opens.
  if (record < 1 || record > plan.CreditorCount) return;
  Creditor& row = plan.Creditors[record];
  const Creditor opening = row;

  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kLeft, kTop, kRight, kBottom, kFrameForeground,
                        kFormBackground, kFrameForeground, kFormBackground, "");
  DrawForm(record, row);

  int field = 1;
  bool done = false;
  while (!done) {
    switch (RunField(row, field)) {
      case tui::kExitEnter:
      case tui::kExitTab:
      case tui::kExitDown:
        // Moves wrap: Down from field 4 goes to the name, and Up from the name goes to the
        // payment.
        field = field == kFieldCount ? 1 : field + 1;
        break;
      case tui::kExitShiftTab:
      case tui::kExitUp:
        field = field == 1 ? kFieldCount : field - 1;
        break;
      case tui::kExitEsc:
        row = opening;
        done = true;
        break;
      default:  // F7
        done = PaymentStillFits(opening, row);
        // A payment that no longer fits sends the visit back to the payment field after its alert
        // boxes.
        if (!done) field = kPaymentField;
        break;
    }
  }
  tui::CloseWindow(window);
  ClearStatusLine();
  tui::CursorHide();
}
