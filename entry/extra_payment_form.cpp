/*
 * Runs a two-field pop-up that edits one one-time payment, working on a copy that is written back
 * only when it is kept. RunMonthField and RunAmountField each repeat their field until the value
 * passes its checks or Esc is pressed. The loop in ExtraPaymentForm switches between the fields
 * until a keep key is pressed, and it checks the amount once more before keeping the payment.
 */
#include "entry/extra_payment_form.h"

#include <string>

#include "entry/alert_box.h"
#include "entry/form_field.h"
#include "entry/household_month.h"
#include "entry/household_setting_checks.h"
#include "plan/status_line.h"
#include "tui/number_field.h"
#include "tui/screen.h"
#include "tui/text_field.h"
#include "tui/windows.h"

namespace {

constexpr int kLeft = 22, kRight = 57, kTop = 10, kMonthRow = 12, kAmountRow = 13;
// 22 + 22 = column 44, just after the 22-character labels.
constexpr int kFieldColumn = kLeft + 22;  // behind the labels
constexpr int kMonthWidth = 14;           // "September 2027"
constexpr int kAmountDigits = 10;         // 9999999.99
constexpr int kFrameForeground = 1, kFormBackground = 7, kTextForeground = 0;

constexpr const char* kMonthLabel = " Month............... ";
constexpr const char* kAmountLabel = " Amount.............. ";
constexpr const char* kMonthKeys =
    "Payment Month    <F2> Whoops  <Enter> Amount  <Esc> Abandon  <F7> Done";
constexpr const char* kAmountKeys =
    "Payment Amount   <F2> Whoops  <Enter> Keep  <Esc> Abandon  <F7> Done";

enum Field { kMonth, kAmount };

// Runs one field until its value passes its checks or the edit is abandoned; a value that
// passes is the payment's at once. Returns how the field ended.
uint8_t RunMonthField(const DebtPlan& plan, ExtraPayment& payment) {
  tui::TextFieldSpec spec;
  do {
    ShowStatusText(kMonthKeys);
    PlaceFormField(spec, kFieldColumn, kMonthRow, kMonthWidth, 0, 1);
    // Each attempt starts from the text of the payment's current month.
    spec.text = ShownMonth(plan.first_year, payment.month);
    tui::EditTextField(spec);
    // Esc returns at once, before any check, so abandoning never shows an error box.
    if (spec.exit_key == tui::kExitEsc) return spec.exit_key;
    const CheckFailures failures = PaymentMonthFailures(plan, spec.text, payment.month);
    if (!failures.empty()) {
      AlertBox(failures.front());
      // Resetting the exit key reopens the field after the box is closed.
      spec.exit_key = tui::kExitNone;
    }
  } while (spec.exit_key == tui::kExitNone);
  return spec.exit_key;
}

uint8_t RunAmountField(ExtraPayment& payment) {
  tui::NumberFieldSpec spec;
  do {
    ShowStatusText(kAmountKeys);
    PlaceFormField(spec, kFieldColumn, kAmountRow, kAmountDigits, 0, 1);
    spec.decimals = 2;
    // Unlike the creditor entry form, the amount field starts from the payment's current amount.
    spec.value = payment.amount;
    tui::EditNumberField(spec);
    if (spec.exit_key == tui::kExitEsc) return spec.exit_key;
    const CheckFailures failures = PaymentAmountFailures(spec.value);
    if (!failures.empty()) {
      AlertBox(failures.front());
      spec.exit_key = tui::kExitNone;
    }
  } while (spec.exit_key == tui::kExitNone);
  // The amount is written only once it has passed its checks.
  payment.amount = spec.value;
  return spec.exit_key;
}

void WriteText(int row, const std::string& text) {
  tui::WriteAt(kLeft, row, kTextForeground, kFormBackground, text);
}

}  // namespace

bool ExtraPaymentForm(const DebtPlan& plan, std::string_view title, ExtraPayment& payment) {
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kLeft, kTop, kRight, kAmountRow, kFrameForeground,
                        kFormBackground, kFrameForeground, kFormBackground, title);
  WriteText(kTop, " From " + ShownMonth(plan.first_year, plan.start_month) + " to " +
                      ShownMonth(plan.first_year, plan.LastMonth()));
  WriteText(kMonthRow, kMonthLabel + ShownMonth(plan.first_year, payment.month));
  WriteText(kAmountRow, kAmountLabel + tui::EntryText(payment.amount, 2));
  // Edits go to a copy, so Esc leaves `payment` exactly as it came in.
  ExtraPayment edited = payment;
  Field field = kMonth;
  uint8_t exit_key = tui::kExitNone;
  for (;;) {
    exit_key = field == kMonth ? RunMonthField(plan, edited) : RunAmountField(edited);
    if (exit_key == tui::kExitEsc) break;
    // Only F7, or Enter in the amount field, keeps the payment; any other exit key that is not
    // Esc, such as Enter in the month field, switches to the other field.
    const bool keeps = exit_key == tui::kExitF7 || (exit_key == tui::kExitEnter && field == kAmount);
    if (!keeps) {
      field = field == kMonth ? kAmount : kMonth;
      continue;
    }
    // A payment being added has no amount until one is typed.
    const CheckFailures failures = PaymentAmountFailures(edited.amount);
    // The payment is kept only when its amount passes; otherwise the box is shown and the amount
    // field is opened again.
    if (failures.empty()) break;
    AlertBox(failures.front());
    field = kAmount;
  }
  tui::CloseWindow(window);
  // After Esc the caller's payment stays untouched and the result is false.
  if (exit_key == tui::kExitEsc) return false;
  payment = edited;
  return true;
}
