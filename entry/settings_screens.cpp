/*
 * The first three main menu screens each open a window, read keys until Enter or Esc, and change
 * the plan only on Enter. The pledge screen hands PledgeWindow an 8-digit field and PledgeFailure.
 * PledgeFailure refuses negative amounts and amounts above kMaxAmount, and accepts anything else,
 * zero included.
 */
#include "entry/settings_screens.h"

#include <string>

#include "plan/money.h"
#include "entry/alert_box.h"
#include "entry/setting_windows.h"
#include "help/help.h"
#include "plan/status_line.h"
#include "plan/plan.h"
#include "tui/keys.h"
#include "tui/pick_colours.h"
#include "tui/windows.h"

namespace {

std::string PledgeFailure(Money value) {
  if (value < 0) return " Plegde Money can not be a negative number" + kPressEsc;
  if (value > kMaxAmount) {
    return " Plegde Money must be less than or equal to $99,999.99" + kPressEsc +
           kHouseholdPlanHint;
  }
  // An empty message is what PledgeWindow takes as accepted.
  return "";
}

}  // namespace

void StartMonthScreen(Plan& plan) {
  // A month out of range (a damaged plan file) is shown as January rather than off the grid.
  const int month = plan.StartMonth;
  const int stored = month >= 1 && month <= 12 ? month : 1;
  ShowStatusText("Use arrow keys   <Enter> Accept   <Esc> No Change    <F2> Previous");
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kGridLeft, kGridTop, kGridRight, kGridBottom, kPickFrame,
                        kPickColours.text_background, kPickFrame, kPickColours.text_background,
                        "");
  MonthGrid grid(stored, tui::PickListColours(kPickColours));
  SettingKey key;
  do {
    key = ReadSettingKey();
    if (key.Extended(keys::kF1)) ShowHelp(HelpTopic::kStartMonth);
    // F2 puts the bar back on the month the screen opened with; F1 also reaches Move, which
    // ignores it.
    if (key.Extended(keys::kF2)) {
      grid.MoveTo(stored);
    } else {
      grid.Move(key);
    }
  } while (!key.Ends());
  // Esc leaves StartMonth as it was, even an out-of-range value shown as January.
  if (key.character == keys::kEnter) plan.StartMonth = static_cast<uint8_t>(grid.month());
  tui::CloseWindow(window);
  ClearStatusLine();
}

void PlanChooser(Plan& plan) {
  int current = plan.LiquidationPlan == 2 ? 2 : 1;  // anything else is shown as plan 1
  const tui::PickColours c = tui::PickListColours(kPickColours);
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kPlanLeft, kPlanRow, kPlanRight, kPlanRow, kPickFrame,
                        kPickColours.text_background, kPickFrame, kPickColours.text_background,
                        "");
  DrawPlanRow(current, c);
  ShowStatusText("Use Arrow Keys or Press 1 or 2     <Enter> Accept    <Esc> No Change");
  SettingKey key;
  do {
    key = ReadSettingKey();
    if (key.Extended(keys::kF1)) ShowHelp(HelpTopic::kDebtLiquidationPlan);
    if (TogglesPlan(key, current)) {
      // Each toggle flips between 1 and 2 and repaints the row.
      current = 3 - current;
      ShowPlan(current, c);
    }
  } while (!key.Ends());
  // Esc keeps the stored plan, even a value other than 1 or 2.
  if (key.character == keys::kEnter) plan.LiquidationPlan = static_cast<uint8_t>(current);
  tui::CloseWindow(window);
  ClearStatusLine();
}

void PledgeMoneyScreen(Plan& plan) { PledgeWindow(plan.PledgeMoney, 8, PledgeFailure); }
