// A plan, and the results area the payoff engine fills beside it.
// Rows are numbered 1..30 and months 0..72 as the screens, reports and plan file count them;
// element 0 of the row dimension is unused.
#pragma once

#include <cstdint>

#include "plan/money.h"
#include "plan/short_string.h"

constexpr int kMaxCreditors = 30;
constexpr int kLastMonth = 72;
constexpr int kPlanYears = 6;
constexpr int kNameLength = 12;
constexpr int kFileNameLength = 8;

// The largest rate and amount a plan holds: the forms refuse anything above them.
constexpr Money kMaxRate = 99.99;
constexpr Money kMaxAmount = 99999.99;
// An APR is percent a year; divided by this it is one month's fraction.
constexpr Money kMonthlyRateDivisor = 1200;

// Payoff strategies.
constexpr uint8_t kQuickElimination = 0;
constexpr uint8_t kHighestRate = 1;
constexpr uint8_t kHighestFinanceCharge = 2;
// Offered on the command line only: plan files and the strategy chooser keep the three above.
constexpr uint8_t kLowestBalance = 3;

struct Creditor {
  ShortString<kNameLength> CreditorName;
  Money APR = 0;  // percent a year
  Money Balance = 0;
  Money MinimumPayment = 0;
  Money PaymentRatio = 0;  // MinimumPayment / Balance, set by the payoff engine
};

struct Plan {
  Creditor Creditors[kMaxCreditors + 1];  // rows 1..30
  uint8_t CreditorCount = 0;
  uint8_t StartMonth = 1;       // 1..12
  uint8_t LiquidationPlan = 1;  // 1 immediate, 2 deferred by one month
  Money PledgeMoney = 0;
  uint8_t PayoffStrategy = kHighestRate;
  ShortString<kFileNameLength> CurrentFileName;
};

struct ProfileTotals {
  Money TotalDebts = 0;
  Money NormalInterest = 0;
  Money NormalPaid = 0;
  Money NormalMonths = 0;
  Money AcceleratedInterest = 0;
  Money AcceleratedPaid = 0;
  Money AcceleratedMonths = 0;
  Money TotalSavings = 0;
  // The normal figures paid each debt its entered payment unchanged (the commands' fixed
  // baseline) rather than a payment that shrinks with the balance; the printouts say so.
  bool NormalOnFixedPayments = false;
};

struct Results {
  uint8_t ScheduleStartMonth = 1;
  Money PaymentSchedule[kMaxCreditors + 1][kLastMonth + 1] = {};
  Money BalanceSchedule[kMaxCreditors + 1][kLastMonth + 1] = {};
  bool PaymentYearFlags[kMaxCreditors + 1][kPlanYears + 1] = {};
  bool BalanceYearFlags[kMaxCreditors + 1][kPlanYears + 1] = {};
  ProfileTotals Totals;
};
