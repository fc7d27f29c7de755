// The window the household debt forms share, the entry form's and the update form's: a record
// line and eight labelled fields, one debt's values. Each field is edited from the value the
// debt holds and checked as the plan file's reader would check it.
#pragma once

#include <cstdint>

#include "entry/creditor_checks.h"
#include "plan/debt_plan.h"
#include "tui/windows.h"

// In the order the forms ask them: the promotion before the balance and payment, because the
// payment must beat the interest of the first month at that month's rate.
enum class DebtField : uint8_t {
  kName,
  kRate,
  kPromotionEnd,
  kPromotionalRate,  // asked only while the debt has a promotion
  kBalance,
  kPayment,
  kMinimumRule,
  kOrder,
};
constexpr int kDebtFields = 8;

// The entry form asks for new debts ("Enter ..." labels, a prompt per field, fields ended by
// Enter, F7 and Esc); the update form edits one ("Update ...", a key line, fields also left with
// Tab, Shift-Tab, Up and Down).
enum class DebtFormKind : uint8_t { kEntry, kUpdate };

// Open while it lives; closing it restores the screen, clears the status line and hides the
// cursor.
class DebtFormWindow {
 public:
  explicit DebtFormWindow(DebtFormKind kind);
  ~DebtFormWindow();
  DebtFormWindow(const DebtFormWindow&) = delete;
  DebtFormWindow& operator=(const DebtFormWindow&) = delete;

  void ShowRecordNumber(int number) const;
  void ShowLabels() const;
  // The field's value as the form shows it at rest, over the field's cells.
  void ShowValue(DebtField field, const DebtPlan& plan, const Debt& debt) const;
  void ShowValues(const DebtPlan& plan, const Debt& debt) const;
  // Blanks the inside: labels and values go, the record line with them.
  void ClearInside() const;

 private:
  DebtFormKind kind_;
  tui::SavedWindow window_;
};

struct FieldOutcome {
  uint8_t exit_key = 0;
  Debt debt;               // the debt with the field's value as it was left (as it came after Esc)
  CheckFailures failures;  // the value's failing checks, in order; none after Esc
};

// Edits one field of `debt`, debt `index` of the plan (Debts() for a debt not yet added),
// starting from the value the debt holds.
FieldOutcome AskDebtField(DebtFormKind kind, DebtField field, const DebtPlan& plan, int index,
                          const Debt& debt);
