#include "entry/household_entry_form.h"

#include "entry/alert_box.h"
#include "entry/debt_order.h"
#include "entry/household_checks.h"
#include "entry/household_debt_form.h"
#include "tui/exit_keys.h"

namespace {

// Asks every field of a new debt in turn, each until its value passes its checks (the first
// failure is shown, and the field starts again from its starting value); false after Esc, which
// drops the debt being typed.
bool AskNewDebt(const DebtFormWindow& form, const DebtPlan& plan, Debt& debt) {
  for (int number = 0; number < kDebtFields; ++number) {
    const DebtField field = DebtField(number);
    if (field == DebtField::kPromotionalRate && debt.promo_until == 0) continue;
    if (field == DebtField::kName) form.ShowLabels();  // the inside was cleared for this debt
    for (;;) {
      const FieldOutcome outcome =
          AskDebtField(DebtFormKind::kEntry, field, plan, plan.Debts(), debt);
      if (outcome.exit_key == tui::kExitEsc) return false;
      if (outcome.failures.empty()) {
        debt = outcome.debt;
        form.ShowValue(field, plan, debt);
        break;
      }
      AlertBox(outcome.failures.front());
    }
  }
  return true;
}

// The new debt goes to the end of the list and takes its place in the order, which the debts
// behind that place make room for.
void StoreNewDebt(DebtPlan& plan, Debt debt) {
  const int order = debt.order;
  debt.order = 0;
  plan.debts.push_back(debt);
  MoveInOrder(plan, plan.Debts() - 1, order);
}

}  // namespace

void HouseholdEntryForm(DebtPlan& plan) {
  if (plan.Debts() >= kMaxPlanDebts) {
    AlertBox(kDebtsFullMessage);
    return;
  }
  const DebtFormWindow form(DebtFormKind::kEntry);
  for (;;) {
    form.ShowRecordNumber(plan.Debts() + 1);
    Debt debt;
    debt.order = NewDebtOrder(plan);
    if (!AskNewDebt(form, plan, debt)) return;
    StoreNewDebt(plan, debt);
    form.ClearInside();
    if (plan.Debts() >= kMaxPlanDebts) {
      AlertBox(kLastDebtStoredMessage);
      return;
    }
  }
}
