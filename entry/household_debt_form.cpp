/*
 * Lays out and edits the eight debt fields that the entry and update forms share. A table of
 * looks, indexed by DebtField, gives each field's label noun, status texts, editor kind and width.
 * AskDebtField picks the text, number or choice editor from that table, edits a copy of the debt
 * and runs the matching check. DebtFormWindow owns the framed window for its lifetime and redraws
 * labels, values and the record line inside it. After Esc, every field returns the debt it was
 * given, with no failures.
 */
#include "entry/household_debt_form.h"

#include <string>

#include "entry/choice_field.h"
#include "entry/debt_order.h"
#include "entry/form_field.h"
#include "entry/household_checks.h"
#include "entry/household_month.h"
#include "plan/money.h"
#include "plan/status_line.h"
#include "platform/text/code_page_text.h"
#include "tui/number_field.h"
#include "tui/screen.h"
#include "tui/text_field.h"

namespace {

// A label of 35 characters and room for the widest value, a name of 30 cells, centred.
constexpr int kLabelWidth = 35;
constexpr int kValueCells = 30;
// With 35 + 30 = 65 columns, the form starts at 40 - 32 = 8 and ends at column 72, centred on
// column 40.
constexpr int kLeft = 40 - (kLabelWidth + kValueCells) / 2;
constexpr int kRight = kLeft + kLabelWidth + kValueCells - 1;
constexpr int kTop = 9;
constexpr int kFirstFieldRow = 11;
// There is one row per field: rows 11 to 18 for the eight fields, with the record line at row 9
// above them.
constexpr int kBottom = kFirstFieldRow + kDebtFields - 1;
constexpr int kFieldColumn = kLeft + kLabelWidth;
constexpr int kFrameColour = 1, kTextColour = 0, kFormBackground = 7;  // blue / black on grey
constexpr char kCutMark = '\xAF';

enum class Editor : uint8_t { kText, kNumber, kChoice };

struct FieldLook {
  const char* noun;          // the label's words after "Enter" or "Update"
  const char* prompt;        // the entry form's status line
  const char* update_words;  // the start of the update form's key line
  Editor editor;
  int width;  // text and choice fields: cells; number fields: digits
  int decimals;
};

// Indexed by DebtField, so its rows must stay in the enum's order; Look casts the field straight
// to an index.
const FieldLook kLooks[kDebtFields] = {
    {"Debt Name", "Input Debt Name and press <Enter>   or   <Esc> To Quit", "Update Debt Name",
     Editor::kText, kValueCells, 0},
    {"Annual Percentage Rate",
     "Input Annual Percentage Rate and press <Enter>   or   <Esc> To Quit", "Update APR",
     Editor::kNumber, 5, 2},
    {"Last Month of Promotion",
     "Last month of a promotional rate, as Aug 2027; empty: none   <Esc> To Quit",
     "Update Promotion", Editor::kText, 14, 0},
    {"Promotional Rate", "Input Promotional Rate and press <Enter>   or   <Esc> To Quit",
     "Update Promo Rate", Editor::kNumber, 5, 2},
    {"Current Balance", "Input Current Balance and press <Enter>   or   <Esc> To Quit",
     "Update Balance", Editor::kNumber, 10, 2},
    {"Minimum Monthly Payment",
     "Input Minimum Monthly Payment and press <Enter>   or   <Esc> To Quit", "Update Payment",
     Editor::kNumber, 10, 2},
    {"Minimum Payment Rule", "<Space> Fixed or Shrinking, then <Enter>   or   <Esc> To Quit",
     "Update Rule", Editor::kChoice, 24, 0},
    {"Custom Payoff Order", "Input Custom Payoff Order and press <Enter>   or   <Esc> To Quit",
     "Update Order", Editor::kNumber, 3, 0},
};

// What the minimum rules are called in the form, by MinimumRule.
const std::vector<std::string> kRuleChoices = {"Fixed (installment loan)",
                                               "Shrinking (credit card)"};

const FieldLook& Look(DebtField field) { return kLooks[static_cast<int>(field)]; }
int FieldRow(DebtField field) { return kFirstFieldRow + static_cast<int>(field); }

int FieldCells(DebtField field) {
  const FieldLook& look = Look(field);
  // A number field's width counts digits, so its cells come from NumberFieldCells; the other
  // widths are already cells.
  return look.editor == Editor::kNumber ? tui::NumberFieldCells(look.width) : look.width;
}

std::string Label(DebtFormKind kind, DebtField field) {
  std::string label = std::string(kind == DebtFormKind::kEntry ? " Enter " : " Update ") +
                      Look(field).noun;
  // Dots pad the label to 34 characters and a blank follows, so every value starts at
  // kFieldColumn. The resize also cuts a longer label.
  label.resize(kLabelWidth - 1, '.');
  return label + ' ';
}

void WriteLabel(DebtFormKind kind, DebtField field) {
  tui::WriteAt(kLeft, FieldRow(field), kTextColour, kFormBackground, Label(kind, field));
}

void ShowStatusLine(DebtFormKind kind, DebtField field) {
  const FieldLook& look = Look(field);
  if (kind == DebtFormKind::kEntry) {
    ShowStatusText(look.prompt);
    return;
  }
  std::string line = look.update_words;
  // The update words are padded to 18 columns so that the keys after them line up from field to
  // field.
  line.resize(18, ' ');
  if (look.editor == Editor::kChoice) line += "<Space> Switch  ";
  ShowStatusText(line + "<F2> Whoops  <Esc> Abandon  <F7> Done");
}

// A name as many cells show it: whole where it fits, otherwise cut with a mark.
std::string NameInCells(std::string_view name, int cells) {
  std::string shown = platform::CodePageBytesOf(name);
  // Cut one short and the mark added: a 31-byte name in 30 cells shows 29 bytes and then the mark.
  if (static_cast<int>(shown.size()) > cells) {
    shown.resize(static_cast<std::size_t>(cells - 1));
    shown += kCutMark;
  }
  return shown;
}

std::string ValueText(DebtField field, const DebtPlan& plan, const Debt& debt) {
  switch (field) {
    case DebtField::kName: return NameInCells(debt.name, kValueCells);
    case DebtField::kRate: return MoneyText(debt.apr, 0, 2);
    case DebtField::kPromotionEnd:
      // A promotion end of 0 means none, and then both promotion fields show blank.
      return debt.promo_until == 0 ? "" : ShownMonth(plan.first_year, debt.promo_until);
    case DebtField::kPromotionalRate:
      return debt.promo_until == 0 ? "" : MoneyText(debt.promo_apr, 0, 2);
    case DebtField::kBalance: return MoneyText(debt.balance, 0, 2);
    case DebtField::kPayment: return MoneyText(debt.payment, 0, 2);
    // The rule's enum value indexes the choices, so their order must match MinimumRule's.
    case DebtField::kMinimumRule: return kRuleChoices[static_cast<std::size_t>(debt.minimum)];
    case DebtField::kOrder: return debt.order == 0 ? "" : std::to_string(debt.order);
  }
  return "";
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Trims blanks at both ends; text of only blanks gives an empty view.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The update form's fields are also left with Tab, Shift-Tab, Up and Down. No field has a help
// page: the help pages tell the limits of a `.TQL` plan.
template <typename Spec>
void PlaceField(Spec& spec, DebtFormKind kind, DebtField field) {
  // Help context 0 gives no help page. Only the update form lets the field be left with the moving
  // keys.
  PlaceFormField(spec, kFieldColumn, FieldRow(field), Look(field).width, 0,
                 kind == DebtFormKind::kUpdate ? 1 : 0);
}

// A name left as it came keeps the plan's own text, also the characters the page cannot show.
void AskName(DebtFormKind kind, const DebtPlan& plan, int index, FieldOutcome& outcome) {
  tui::TextFieldSpec spec;
  PlaceField(spec, kind, DebtField::kName);
  spec.capacity = kMaxDebtNameLength;
  // Only text the user changed is trimmed and converted back to UTF-8. The name check runs either
  // way, on whichever name the debt now holds.
  const std::string shown = platform::CodePageBytesOf(outcome.debt.name);
  spec.text = shown;
  tui::EditTextField(spec);
  outcome.exit_key = spec.exit_key;
  // Returning here skips the check; AskDebtField discards the outcome's debt after Esc anyway.
  if (spec.exit_key == tui::kExitEsc) return;
  if (spec.text != shown) outcome.debt.name = platform::Utf8OfCodePage(Trimmed(spec.text));
  outcome.failures = DebtNameFailures(plan, index, outcome.debt.name);
}

void AskPromotionEnd(DebtFormKind kind, const DebtPlan& plan, FieldOutcome& outcome) {
  tui::TextFieldSpec spec;
  PlaceField(spec, kind, DebtField::kPromotionEnd);
  spec.text = ValueText(DebtField::kPromotionEnd, plan, outcome.debt);
  tui::EditTextField(spec);
  outcome.exit_key = spec.exit_key;
  if (spec.exit_key == tui::kExitEsc) return;
  int month = 0;
  outcome.failures = PromotionEndFailures(plan, spec.text, month);
  // A failing text leaves promo_until as the debt had it.
  if (!outcome.failures.empty()) return;
  outcome.debt.promo_until = month;
  if (month == 0) outcome.debt.promo_apr = 0;  // no promotion, no promotional rate
}

void AskMinimumRule(DebtFormKind kind, FieldOutcome& outcome) {
  ChoiceFieldSpec spec;  // in the colours of the other fields
  spec.column = kFieldColumn;
  spec.row = static_cast<uint8_t>(FieldRow(DebtField::kMinimumRule));
  spec.width = static_cast<uint8_t>(Look(DebtField::kMinimumRule).width);
  spec.allow_leave = kind == DebtFormKind::kUpdate ? 1 : 0;
  spec.choices = kRuleChoices;
  spec.chosen = static_cast<int>(outcome.debt.minimum);
  EditChoiceField(spec);
  outcome.exit_key = spec.exit_key;
  // The choice is taken even after Esc; AskDebtField drops it by returning the debt it was given.
  outcome.debt.minimum = static_cast<MinimumRule>(spec.chosen);
}

// Edits `value`; a value left as it was shown stays exactly as it was.
uint8_t EditAmount(DebtFormKind kind, DebtField field, Money& value) {
  tui::NumberFieldSpec spec;
  PlaceField(spec, kind, field);
  spec.decimals = static_cast<uint8_t>(Look(field).decimals);
  spec.value = value;
  tui::EditNumberField(spec);
  if (spec.exit_key != tui::kExitEsc &&
      spec.value != ValueOfText(MoneyText(value, 0, spec.decimals))) {
    value = spec.value;
  }
  return spec.exit_key;
}

void AskNumber(DebtFormKind kind, DebtField field, const DebtPlan& plan, int index,
               FieldOutcome& outcome) {
  Debt& debt = outcome.debt;
  switch (field) {
    case DebtField::kRate:
      outcome.exit_key = EditAmount(kind, field, debt.apr);
      outcome.failures = DebtRateFailures(debt.apr);
      break;
    case DebtField::kPromotionalRate:
      outcome.exit_key = EditAmount(kind, field, debt.promo_apr);
      outcome.failures = PromotionalRateFailures(debt.promo_apr);
      break;
    case DebtField::kBalance:
      outcome.exit_key = EditAmount(kind, field, debt.balance);
      outcome.failures = DebtBalanceFailures(debt.balance);
      break;
    case DebtField::kPayment:
      outcome.exit_key = EditAmount(kind, field, debt.payment);
      // Checked against the whole debt, with the rate, promotion and balance already edited into
      // it.
      outcome.failures = DebtPaymentFailures(plan, debt);
      break;
    default: {
      // The order goes through the amount editor as Money, with no decimals, and is narrowed back
      // to int.
      Money order = debt.order;
      outcome.exit_key = EditAmount(kind, field, order);
      debt.order = static_cast<int>(order);  // the field holds three digits at most
      // A new debt (index equal to Debts()) counts itself, so with 3 stored debts a new one may
      // take orders up to 4.
      const int debts = index < plan.Debts() ? plan.Debts() : plan.Debts() + 1;
      outcome.failures = DebtOrderFailures(debt.order, debts, KeepsOwnOrder(plan));
      break;
    }
  }
}

}  // namespace

DebtFormWindow::DebtFormWindow(DebtFormKind kind) : kind_(kind) {
  tui::OpenShadowWindow(window_, 1, kLeft, kTop, kRight, kBottom, kFrameColour, kFormBackground,
                        kFrameColour, kFormBackground, "");
}

DebtFormWindow::~DebtFormWindow() {
  tui::CloseWindow(window_);
  ClearStatusLine();
  tui::CursorHide();
}

void DebtFormWindow::ShowRecordNumber(int number) const {
  tui::WriteAt(kLeft, kTop, kTextColour, kFormBackground,
               " Record Number: " + std::to_string(number) + "   ");
}

void DebtFormWindow::ShowLabels() const {
  for (int field = 0; field < kDebtFields; ++field) WriteLabel(kind_, DebtField(field));
}

void DebtFormWindow::ShowValue(DebtField field, const DebtPlan& plan, const Debt& debt) const {
  std::string text = ValueText(field, plan, debt);
  // Padding to the field's full cells wipes out a longer value left from before.
  text.resize(static_cast<std::size_t>(FieldCells(field)), ' ');
  tui::WriteAt(kFieldColumn, FieldRow(field), kTextColour, kFormBackground, text);
}

void DebtFormWindow::ShowValues(const DebtPlan& plan, const Debt& debt) const {
  for (int field = 0; field < kDebtFields; ++field) ShowValue(DebtField(field), plan, debt);
}

void DebtFormWindow::ClearInside() const {
  // Writes 65 blanks per row, from the record row 9 to the last field row 18.
  const std::string blanks(kRight - kLeft + 1, ' ');
  for (int row = kTop; row <= kBottom; ++row) {
    tui::WriteAt(kLeft, row, kFrameColour, kFormBackground, blanks);
  }
}

FieldOutcome AskDebtField(DebtFormKind kind, DebtField field, const DebtPlan& plan, int index,
                          const Debt& debt) {
  ShowStatusLine(kind, field);
  WriteLabel(kind, field);
  // The outcome starts from a copy of `debt`, and the editors change only that copy.
  FieldOutcome outcome{tui::kExitNone, debt, {}};
  switch (Look(field).editor) {
    case Editor::kText:
      if (field == DebtField::kName) {
        AskName(kind, plan, index, outcome);
      } else {
        AskPromotionEnd(kind, plan, outcome);
      }
      break;
    case Editor::kNumber: AskNumber(kind, field, plan, index, outcome); break;
    case Editor::kChoice: AskMinimumRule(kind, outcome); break;
  }
  if (outcome.exit_key == tui::kExitEsc) return {tui::kExitEsc, debt, {}};
  return outcome;
}
