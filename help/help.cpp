#include "help/help.h"

// The help pages are not written yet: every topic returns at once, leaving the screen as it was.
void ShowHelp(HelpTopic) {}

void ShowFieldHelp(uint8_t help_context) {
  switch (help_context) {
    case kHelpPledgeMoney: return ShowHelp(HelpTopic::kPledgeMoney);
    case kHelpCreditorName: return ShowHelp(HelpTopic::kCreditorName);
    case kHelpAnnualPercentageRate: return ShowHelp(HelpTopic::kAnnualPercentageRate);
    case kHelpStartingBalance: return ShowHelp(HelpTopic::kStartingBalance);
    case kHelpMinimumPayment: return ShowHelp(HelpTopic::kMinimumMonthlyPayment);
    case kHelpUpdateRecord: return ShowHelp(HelpTopic::kUpdateRecord);
    case kHelpSaveFileName: return ShowHelp(HelpTopic::kSaveFileName);
    default: return;
  }
}

void HelpModuleStartup() {}
