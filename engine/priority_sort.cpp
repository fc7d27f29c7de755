#include "engine/priority_sort.h"

#include <utility>

#include "engine/creditor_figures.h"

namespace {

Money KeyOf(const Creditor& creditor, SortKey key) {
  switch (key) {
    case SortKey::kBalance:
      return creditor.Balance;
    case SortKey::kAPR:
      return creditor.APR;
    case SortKey::kPaymentRatio:
      return creditor.PaymentRatio;
  }
  return 0;  // not reached: every key is listed above
}

}  // namespace

void SortCreditorsBy(Plan& plan, SortKey key) {
  StableSortDescending(&plan.Creditors[1], RowsInUse(plan),
                       [key](const Creditor& creditor) { return KeyOf(creditor, key); });
}

void SortSmallestBalanceFirst(Plan& plan) {
  StableSortDescending(&plan.Creditors[1], RowsInUse(plan), [](const Creditor& creditor) {
    return std::pair<Money, Money>(-creditor.Balance, creditor.APR);
  });
}
