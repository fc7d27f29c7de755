// The payment rules of paying minimums only, one debt at a time.
#pragma once

#include "plan/debt_plan.h"

constexpr Money kPaymentFloor = 15;
constexpr int kNormalMonthLimit = 3000;

// The rule a command's --baseline puts in place of every debt's own.
using Baseline = MinimumRule;

class MinimumPayer {
 public:
  // `first_month`: the month index of the first month paid, which decides the rate of every
  // month of a promotion.
  MinimumPayer(const Debt& debt, int first_month)
      : debt_(debt),
        balance_(debt.balance),
        ratio_(PaymentRatioOf(debt)),
        month_(first_month) {}

  // One month. Returns the payment; on the shrinking rule the month that pays the debt off
  // overpays it, leaving the balance at or below 0.
  Money PayMonth() {
    const Money rate = RateInMonth(debt_, month_++) / kMonthlyRateDivisor;
    return debt_.minimum == MinimumRule::kFixed ? PayFixed(rate) : PayShrinking(rate);
  }

  Money Balance() const { return balance_; }
  bool PaidOff() const { return balance_ <= 0; }

 private:
  // A revolving account: the minimum payment is a fixed share of the current balance (the
  // share the entered payment is of the entered balance), with a floor. The payment is taken
  // from the balance before the month's interest, the interest is charged on that same
  // balance, and the payment comes off after the interest is added.
  Money PayShrinking(Money rate) {
    Money payment = balance_ * ratio_;
    if (payment < kPaymentFloor) payment = kPaymentFloor;
    const Money interest = balance_ * rate;
    balance_ = balance_ + interest;
    balance_ = balance_ - payment;
    return payment;
  }

  // An installment loan: the entered payment every month until the debt is gone, month by
  // month as the accelerated plan pays a debt that gets no extra money. A balance equal to the
  // payment closes without the month's interest; a smaller one is paid with its interest,
  // exactly, so the balance ends at 0.
  Money PayFixed(Money rate) {
    const Money opening = balance_;
    const Money payment = debt_.payment;
    if (opening > payment) {
      balance_ = opening + opening * rate - payment;
      return payment;
    }
    balance_ = 0;
    return opening == payment ? payment : opening + opening * rate;
  }

  const Debt& debt_;
  Money balance_;
  Money ratio_;
  int month_;
};
