#include "entry/household_update_form.h"

#include "entry/alert_box.h"
#include "entry/debt_order.h"
#include "entry/household_checks.h"
#include "entry/household_debt_form.h"
#include "tui/exit_keys.h"

namespace {

// Every failing check gets its own box, one after the other; true when any failed.
bool ShowFailures(const CheckFailures& failures) {
  for (const std::string& message : failures) AlertBox(message);
  return !failures.empty();
}

// The field `step` fields on (1 or -1), wrapping; a debt without a promotion has no
// promotional rate to visit.
DebtField Neighbour(DebtField field, int step, const Debt& debt) {
  int number = static_cast<int>(field);
  do {
    number = (number + step + kDebtFields) % kDebtFields;
  } while (DebtField(number) == DebtField::kPromotionalRate && debt.promo_until == 0);
  return DebtField(number);
}

// The changed debt takes its place in the order, which the debts between its old place and
// the new one make room for.
void StoreDebt(DebtPlan& plan, int index, Debt debt) {
  const int order = debt.order;
  debt.order = plan.debts[index].order;
  plan.debts[index] = debt;
  MoveInOrder(plan, index, order);
}

}  // namespace

void HouseholdUpdateForm(DebtPlan& plan, int index) {
  if (index < 0 || index >= plan.Debts()) return;
  Debt debt = plan.debts[index];
  const DebtFormWindow form(DebtFormKind::kUpdate);
  form.ShowRecordNumber(index + 1);
  form.ShowLabels();
  form.ShowValues(plan, debt);

  DebtField field = DebtField::kName;
  for (;;) {
    const FieldOutcome outcome = AskDebtField(DebtFormKind::kUpdate, field, plan, index, debt);
    if (outcome.exit_key == tui::kExitEsc) return;
    if (ShowFailures(outcome.failures)) continue;  // the field again, from the value it had
    debt = outcome.debt;
    form.ShowValues(plan, debt);  // a promotion taken away takes its rate along
    switch (outcome.exit_key) {
      case tui::kExitShiftTab:
      case tui::kExitUp:
        field = Neighbour(field, -1, debt);
        break;
      case tui::kExitF7:
        // The payment was checked against the rate and balance it was typed with.
        if (!ShowFailures(DebtPaymentFailures(plan, debt))) {
          StoreDebt(plan, index, debt);
          return;
        }
        field = DebtField::kPayment;
        break;
      default:  // Enter, Tab, Down
        field = Neighbour(field, 1, debt);
        break;
    }
  }
}
