// The normal profile's payment rule for one creditor: a revolving account whose minimum payment
// is a fixed share of the current balance (the share the entered payment is of the entered
// balance), with a floor.
#pragma once

#include "engine/creditor_figures.h"
#include "plan/plan.h"

constexpr Money kPaymentFloor = 15;
constexpr int kNormalMonthLimit = 3000;

class MinimumPayer {
 public:
  explicit MinimumPayer(const Creditor& creditor)
      : balance_(creditor.Balance),
        rate_(MonthlyRate(creditor)),
        ratio_(PaymentRatioOf(creditor)) {}

  // One month: the payment is taken from the balance before the month's interest, the interest
  // is charged on that same balance, and the payment comes off after the interest is added.
  // Returns the payment; the month that pays the debt off overpays it, leaving the balance at or
  // below 0.
  Money PayMonth() {
    Money payment = balance_ * ratio_;
    if (payment < kPaymentFloor) payment = kPaymentFloor;
    const Money interest = balance_ * rate_;
    balance_ = balance_ + interest;
    balance_ = balance_ - payment;
    return payment;
  }

  Money Balance() const { return balance_; }
  bool PaidOff() const { return balance_ <= 0; }

 private:
  Money balance_;
  Money rate_;
  Money ratio_;
};
