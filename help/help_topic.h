// The help topics, one for each place where F1 opens help.
#pragma once

#include <cstdint>

enum class HelpTopic : uint8_t {
  kOverview,
  kStartMonth,
  kDebtLiquidationPlan,
  kPledgeMoney,
  kCreditorName,
  kAnnualPercentageRate,
  kStartingBalance,
  kMinimumMonthlyPayment,
  kViewUpdate,
  kUpdateRecord,
  kPrintingReports,
  kViewReports,
  kFileOptions,
  kSaveFileName,
  kPayoffStrategy,
  kStrategiesSideBySide,
  kPayoffDates,
  kHouseholdFileOptions,
};
