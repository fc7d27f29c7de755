// The payment rules of paying minimums only, one creditor at a time.
#pragma once

#include <cstdint>

#include "engine/creditor_figures.h"
#include "plan/plan.h"

constexpr Money kPaymentFloor = 15;
constexpr int kNormalMonthLimit = 3000;

enum class Baseline : uint8_t {
  // The normal profile's rule, which the screens use: a revolving account whose minimum payment
  // is a fixed share of the current balance (the share the entered payment is of the entered
  // balance), with a floor.
  kShrinking,
  // An installment loan: the entered payment every month until the debt is gone, month by
  // month as the accelerated plan pays a debt that gets no extra money.
  kFixed,
};

class MinimumPayer {
 public:
  explicit MinimumPayer(const Creditor& creditor, Baseline baseline = Baseline::kShrinking)
      : balance_(creditor.Balance),
        rate_(MonthlyRate(creditor)),
        ratio_(PaymentRatioOf(creditor)),
        fixed_payment_(creditor.MinimumPayment),
        baseline_(baseline) {}

  // One month. Returns the payment; on the shrinking rule the month that pays the debt off
  // overpays it, leaving the balance at or below 0.
  Money PayMonth() { return baseline_ == Baseline::kFixed ? PayFixed() : PayShrinking(); }

  Money Balance() const { return balance_; }
  bool PaidOff() const { return balance_ <= 0; }

 private:
  // The payment is taken from the balance before the month's interest, the interest is charged
  // on that same balance, and the payment comes off after the interest is added.
  Money PayShrinking() {
    Money payment = balance_ * ratio_;
    if (payment < kPaymentFloor) payment = kPaymentFloor;
    const Money interest = balance_ * rate_;
    balance_ = balance_ + interest;
    balance_ = balance_ - payment;
    return payment;
  }

  // A balance equal to the payment closes without the month's interest; a smaller one is paid
  // with its interest, exactly, so the balance ends at 0.
  Money PayFixed() {
    const Money opening = balance_;
    if (opening > fixed_payment_) {
      balance_ = opening + opening * rate_ - fixed_payment_;
      return fixed_payment_;
    }
    balance_ = 0;
    return opening == fixed_payment_ ? fixed_payment_ : opening + opening * rate_;
  }

  Money balance_;
  Money rate_;
  Money ratio_;
  Money fixed_payment_;
  Baseline baseline_;
};
