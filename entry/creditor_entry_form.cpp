/*
 * Runs the pop-up form that appends creditors one after another to the plan's table. It asks for
 * the name, then the rate, the balance and the minimum payment, each until its checks pass. The
 * EntryForm record holds the row being filled, the count stored so far, the last exit key and a
 * done flag. The Ask functions update that record, and the loop in CreditorEntryForm reads it to
 * pick the next question. A creditor counts only once its payment passes, and Esc in any field
 * blanks the row and ends the form.
 */
#include "entry/creditor_entry_form.h"

#include <string>

#include "plan/money.h"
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

// The form's inside: a label of 34 characters and a field, four rows under the record line.
constexpr int kLeft = 17, kTop = 9, kRight = 62, kBottom = 14;
constexpr int kLabelWidth = 34;
// 17 + 34 = column 51, just after the labels.
constexpr int kFieldColumn = kLeft + kLabelWidth;
// With FieldRow, the name goes on row 11, the rate on 12, the balance on 13 and the payment on 14,
// the form's last inside row.
constexpr int kFirstFieldRow = 11;
constexpr int kFrameColour = 1, kFormColour = 0, kFormBackground = 7;  // blue / black on grey

// Each value indexes kFields and is also the field's row offset from kFirstFieldRow.
enum FormField { kName, kRate, kBalance, kPayment, kFieldCount };

struct FieldLook {
  const char* label;
  const char* prompt;
  int width;
  uint8_t help_context;
};

const FieldLook kFields[kFieldCount] = {
    {" Enter Creditor Name............. ",
     "Input Creditor Name and press <Enter>   or   <Esc> To Quit", kNameLength,
     kHelpCreditorName},
    {" Enter Annual Percentage Rate.... ",
     "Input Annual Percentage Rate and press <Enter>   or   <Esc> To Quit", 5,
     kHelpAnnualPercentageRate},
    {" Enter Current Balance........... ",
     "Input Current Balance and press <Enter>   or   <Esc> To Quit", 8, kHelpStartingBalance},
    {" Enter Minimum Monthly Payment... ",
     "Input Minimum Monthly Payment and press <Enter>   or   <Esc> To Quit", 8,
     kHelpMinimumPayment},
};

// The form's working record while it runs.
struct EntryForm {
  Plan& plan;
  // Starts one past the stored count, so with 3 creditors stored the new one fills Creditors[4]
  // and the record line shows 4.
  int entry_row = 0;         // the table row being filled
  int creditors_so_far = 0;  // decides when the limit of 30 is reached
  uint8_t last_exit_key = tui::kExitNone;
  bool done = false;
};

int FieldRow(FormField field) { return kFirstFieldRow + field; }

bool Accepted(uint8_t exit_key) {
  // F7 accepts a field just as Enter does; since these fields take no leaving keys, anything not
  // accepted is Esc.
  return exit_key == tui::kExitEnter || exit_key == tui::kExitF7;
}

void ShowPrompt(FormField field) {
  ShowStatusText(kFields[field].prompt);
}

void WriteLabel(FormField field) {
  tui::WriteAt(kLeft, FieldRow(field), kFormColour, kFormBackground, kFields[field].label);
}

void WriteRecordLine(int entry_row) {
  std::string number = std::to_string(entry_row);
  // For example 7 is shown as " 7" and 12 as "12".
  if (number.size() < 2) number.insert(0, 1, ' ');  // right-aligned in two characters
  tui::WriteAt(kLeft, kTop, kFormColour, kFormBackground, " Record Number: " + number);
}

void ClearInside() {
  // 62 - 17 + 1 = 46 blanks for each of rows 9 to 14, which wipes the labels and fields of the
  // creditor just stored.
  const std::string blanks(kRight - kLeft + 1, ' ');
  for (int row = kTop; row <= kBottom; ++row) {
    tui::WriteAt(kLeft, row, kFrameColour, kFormBackground, blanks);
  }
}

// Esc anywhere drops the creditor being typed, so the table never keeps half a creditor.
void EmptyRow(Creditor& row) {
  row.CreditorName = "";
  row.APR = 0;
  row.Balance = 0;
  row.MinimumPayment = 0;
}

// Tab, Shift-Tab, Up and Down do not end these fields: only Enter, F7 and Esc do.
template <typename FieldSpec>
void PlaceField(FieldSpec& spec, FormField field) {
  PlaceFormField(spec, kFieldColumn, FieldRow(field), kFields[field].width,
                 kFields[field].help_context, 0);
}

void AskName(EntryForm& form) {
  Creditor& row = form.plan.Creditors[form.entry_row];
  for (;;) {
    tui::CursorNormal();
    ShowPrompt(kName);
    // All four labels are redrawn here because StoreCreditor cleared the inside after the previous
    // creditor.
    for (int field = kName; field < kFieldCount; ++field) WriteLabel(FormField(field));
    tui::TextFieldSpec spec;
    PlaceField(spec, kName);
    tui::EditTextField(spec);
    form.last_exit_key = spec.exit_key;
    if (!Accepted(spec.exit_key)) {
      EmptyRow(row);
      form.done = true;
      return;
    }
    const std::string name = TypedName(spec.text);
    if (!name.empty()) {
      row.CreditorName = PaddedName(name);
      return;
    }
    // Only an empty name fails, so the loop asks for the name again.
    AlertBox(NameFailures(name).front());
  }
}

// Asks one amount, starting from 0 each time, until it passes its checks or the field is left
// with Esc; only the first failing check is reported. Returns false after Esc, which drops the
// creditor being typed.
bool AskAmount(EntryForm& form, FormField field, bool round_to_cents, Money Creditor::*stored,
               CheckFailures (*failures)(const Creditor&, Money, CheckingForm)) {
  Creditor& row = form.plan.Creditors[form.entry_row];
  for (;;) {
    ShowPrompt(field);
    WriteLabel(field);
    tui::NumberFieldSpec spec;
    PlaceField(spec, field);
    // Each attempt starts from 0, not from the value that failed.
    spec.value = 0;
    spec.decimals = 2;
    tui::EditNumberField(spec);
    form.last_exit_key = spec.exit_key;
    if (!Accepted(spec.exit_key)) {
      EmptyRow(row);
      form.done = true;
      return false;
    }
    // Only the balance is rounded to cents before its checks; the rate and the payment are checked
    // and stored as typed.
    const Money value = round_to_cents ? RoundToCents(spec.value) : spec.value;
    const CheckFailures found = failures(row, value, CheckingForm::kEntry);
    if (found.empty()) {
      // Writes through the member pointer into the field being asked.
      row.*stored = value;
      return true;
    }
    AlertBox(found.front());
  }
}

// The result is not needed here: the loop in CreditorEntryForm reads last_exit_key instead.
void AskRate(EntryForm& form) { AskAmount(form, kRate, false, &Creditor::APR, AprFailures); }

void AskBalance(EntryForm& form) {
  AskAmount(form, kBalance, true, &Creditor::Balance, BalanceFailures);
}

void StoreCreditor(EntryForm& form) {
  ++form.creditors_so_far;
  // The count is stored after each accepted creditor, so a later Esc keeps every creditor already
  // finished.
  form.plan.CreditorCount = static_cast<uint8_t>(form.creditors_so_far);
  ++form.entry_row;
  ClearInside();
  WriteRecordLine(form.entry_row);
}

void AskPayment(EntryForm& form) {
  if (AskAmount(form, kPayment, false, &Creditor::MinimumPayment, PaymentFailures)) {
    StoreCreditor(form);
  }
}

bool LeftWithEsc(const EntryForm& form) { return form.last_exit_key == tui::kExitEsc; }

}  // namespace

void CreditorEntryForm(Plan& plan) {
  if (plan.CreditorCount >= kMaxCreditors) {
    AlertBox(" You have already reached the maximum of 30" + kPressEsc + kHouseholdPlanHint);
    return;
  }
  // Fills the first three members in order: the plan, entry_row = count + 1 and creditors_so_far =
  // count.
  EntryForm form{plan, plan.CreditorCount + 1, plan.CreditorCount};
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kLeft, kTop, kRight, kBottom, kFrameColour, kFormBackground,
                        kFrameColour, kFormBackground, "");
  WriteRecordLine(form.entry_row);
  AskName(form);
  // Each pass asks for the rate, balance and payment, then the next name; once Esc has ended a
  // field, the rest of the pass is skipped.
  while (!form.done) {
    if (!LeftWithEsc(form)) AskRate(form);
    if (!LeftWithEsc(form)) AskBalance(form);
    if (!LeftWithEsc(form)) AskPayment(form);
    // The 30th stored creditor ends the form with a message instead of asking for another name.
    if (form.creditors_so_far >= kMaxCreditors) {
      AlertBox(" Maximum number you can have is 30" + kPressEsc + kHouseholdPlanHint);
      form.done = true;
    } else if (!LeftWithEsc(form)) {
      AskName(form);
    }
  }
  // Restores the screen under the form and clears its prompt from the status line.
  tui::CloseWindow(window);
  ClearStatusLine();
  tui::CursorHide();
}
