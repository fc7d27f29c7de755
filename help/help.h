// Help screens opened with F1. Screens call the topic of their own place; the field editors
// call ShowFieldHelp with their field's help context.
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
};

// Help contexts of the input fields.
constexpr uint8_t kHelpPledgeMoney = 3;
constexpr uint8_t kHelpCreditorName = 4;
constexpr uint8_t kHelpAnnualPercentageRate = 5;
constexpr uint8_t kHelpStartingBalance = 6;
constexpr uint8_t kHelpMinimumPayment = 7;
constexpr uint8_t kHelpUpdateRecord = 9;
constexpr uint8_t kHelpSaveFileName = 13;

void ShowHelp(HelpTopic topic);
// Shows the topic of a field's help context; other contexts show nothing.
void ShowFieldHelp(uint8_t help_context);
// Help module start-up: sets the help colours.
void HelpModuleStartup();
