/*
 * Keeps one-time payments in month order, with a month's payments in the order they were entered.
 * A stable sort orders a whole list, and both additions and replacements that change month go
 * after the last payment of their month.
 */
#include "entry/extra_payment_list.h"

#include <algorithm>

namespace {

bool EarlierMonth(const ExtraPayment& a, const ExtraPayment& b) { return a.month < b.month; }

}  // namespace

std::vector<ExtraPayment> InMonthOrder(std::vector<ExtraPayment> payments) {
  std::stable_sort(payments.begin(), payments.end(), EarlierMonth);
  return payments;
}

int AddInMonthOrder(std::vector<ExtraPayment>& payments, const ExtraPayment& payment) {
  // upper_bound skips past equal months. Adding month 5 to months 3, 5, 5, 7 returns index 3, just
  // before the 7.
  const auto place = std::upper_bound(payments.begin(), payments.end(), payment, EarlierMonth);
  const auto index = place - payments.begin();
  payments.insert(place, payment);
  return static_cast<int>(index);
}

int ReplaceInMonthOrder(std::vector<ExtraPayment>& payments, int index,
                        const ExtraPayment& payment) {
  if (payments[index].month == payment.month) {
    payments[index] = payment;
    return index;
  }
  payments.erase(payments.begin() + index);
  return AddInMonthOrder(payments, payment);
}

bool SamePayments(const std::vector<ExtraPayment>& a, const std::vector<ExtraPayment>& b) {
  // This four-iterator form also compares the ends, so lists of different lengths are unequal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const ExtraPayment& x, const ExtraPayment& y) {
                      return x.month == y.month && x.amount == y.amount && x.table == y.table;
                    });
}
