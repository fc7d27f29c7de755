/*
 * One month's interest: APR times balance over kMonthlyRateDivisor, then RoundToCents.
 */
#include "plan/finance_charge.h"

Money FinanceCharge(const Creditor& creditor) {
  return RoundToCents(creditor.APR * creditor.Balance / kMonthlyRateDivisor);
}
