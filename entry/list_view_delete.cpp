/*
 * Deletes a record by copying each later row's four values up one row and resetting the vacated
 * last row to a default Creditor's values.
 */
#include "entry/list_view_delete.h"

namespace {

void CopyValues(const Creditor& from, Creditor& to) {
  to.CreditorName = from.CreditorName.View();
  to.APR = from.APR;
  to.Balance = from.Balance;
  to.MinimumPayment = from.MinimumPayment;
}

}  // namespace

void DeleteCreditor(Plan& plan, int record) {
  const int count = plan.CreditorCount;
  // Out-of-range records, and every record while the count is zero, change nothing.
  if (record < 1 || record > count) return;
  for (int row = record + 1; row <= count; ++row) {
    CopyValues(plan.Creditors[row], plan.Creditors[row - 1]);
  }
  CopyValues(Creditor{}, plan.Creditors[count]);
  plan.CreditorCount = static_cast<uint8_t>(count - 1);
}
