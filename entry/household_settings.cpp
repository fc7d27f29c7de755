#include "entry/household_settings.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "entry/alert_box.h"
#include "entry/form_field.h"
#include "entry/household_setting_checks.h"
#include "entry/setting_windows.h"
#include "help/help.h"
#include "plan/plan_start.h"
#include "plan/status_line.h"
#include "tui/keys.h"
#include "tui/number_field.h"
#include "tui/pick_colours.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

// A number field in a pick window: its value in the window's text colours, under the bar's
// colours while it is edited. Tab, Shift-Tab, Up and Down leave it for the window's other row.
tui::NumberFieldSpec PickWindowField(int column, int row, int width,
                                     const tui::PickColours& c) {
  tui::NumberFieldSpec field;
  PlaceFormField(field, column, row, width, 0, 1);
  field.decimals = 0;
  field.normal_foreground = static_cast<uint8_t>(c.text_foreground);
  field.normal_background = static_cast<uint8_t>(c.text_background);
  field.edit_foreground = static_cast<uint8_t>(c.bar_foreground);
  field.edit_background = static_cast<uint8_t>(c.bar_background);
  return field;
}

void ShowFieldValue(const tui::NumberFieldSpec& field, int value) {
  std::string text = std::to_string(value);
  text.resize(tui::NumberFieldCells(field.width), ' ');
  tui::WriteAt(field.column, field.row, field.normal_foreground, field.normal_background, text);
}

// How an edit of a pick window's field ended for the window.
enum class FieldEnd { kLeft, kAccepted, kAbandoned };

// Edits the field from `value` until its value passes `failures` or the edit is abandoned (Esc,
// or F7, which the pledge money field treats alike); `value` takes each value that passes.
template <typename Failures>
FieldEnd EditPickWindowField(tui::NumberFieldSpec& field, int& value, Failures failures) {
  for (;;) {
    field.value = value;  // a rejected value is not offered again
    tui::EditNumberField(field);
    if (field.exit_key == tui::kExitEsc || field.exit_key == tui::kExitF7) {
      ShowFieldValue(field, value);
      return FieldEnd::kAbandoned;
    }
    const CheckFailures found = failures(static_cast<int>(field.value));
    if (found.empty()) {
      value = static_cast<int>(field.value);
      return field.exit_key == tui::kExitEnter ? FieldEnd::kAccepted : FieldEnd::kLeft;
    }
    AlertBox(found.front());
  }
}

// --- Start month and year ---

constexpr int kYearRow = kGridTop - 2;  // over the grid, a blank row between
constexpr int kYearColumn = kGridLeft + 12;  // under February's name
constexpr int kYearDigits = 4;
constexpr const char* kGridKeys =
    "Arrow keys  <Tab> Year  <Enter> Accept  <Esc> No Change  <F2> Previous";
constexpr const char* kYearKeys =
    "Year 1900-9999  <Tab> Month  <Enter> Accept  <Esc> No Change  <F2> Whoops";

// Moves the plan to the chosen start, or says why it cannot and leaves it.
bool StartPlanAt(DebtPlan& plan, int year, int month) {
  const CheckFailures failures = StartFailures(plan, year, month);
  if (!failures.empty()) {
    AlertBox(failures.front());
    return false;
  }
  MoveStart(plan, year, month);
  return true;
}

bool LeavesForOtherRow(const SettingKey& key) {
  return key.character == keys::kTab || key.Extended(keys::kShiftTab);
}

// --- Liquidation plan and length ---

constexpr int kMonthsRow = kPlanRow + 2;
constexpr std::string_view kMonthsLabel = " Plan Length in Months............... ";
constexpr int kMonthsColumn = kPlanLeft + 38;  // under " Plan 1 "'s name
static_assert(kMonthsLabel.size() == kMonthsColumn - kPlanLeft);
constexpr int kMonthsDigits = 3;
constexpr const char* kPlanKeys =
    "Arrow Keys or 1 or 2  <Tab> Months  <Enter> Accept  <Esc> No Change";
constexpr const char* kMonthsKeys =
    "Months 1-600  <Tab> Plan  <Enter> Accept  <Esc> No Change  <F2> Whoops";

}  // namespace

void HouseholdStartMonthScreen(DebtPlan& plan) {
  // A month out of range (a damaged plan) is shown as January rather than off the grid.
  const int stored_month =
      plan.start_month >= 1 && plan.start_month <= 12 ? plan.start_month : 1;
  const tui::PickColours c = tui::PickListColours(kPickColours);
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kGridLeft, kYearRow, kGridRight, kGridBottom, kPickFrame,
                        kPickColours.text_background, kPickFrame, kPickColours.text_background,
                        "");
  tui::WriteAt(kGridLeft, kYearRow, c.text_foreground, c.text_background, " Year");
  tui::NumberFieldSpec year_field = PickWindowField(kYearColumn, kYearRow, kYearDigits, c);
  int year = plan.first_year;
  ShowFieldValue(year_field, year);
  MonthGrid grid(stored_month, c);
  bool on_year = false;
  for (;;) {
    if (on_year) {
      ShowStatusText(kYearKeys);
      const FieldEnd end = EditPickWindowField(year_field, year, StartYearFailures);
      if (end == FieldEnd::kAbandoned) break;
      // A start the plan cannot take leaves the year to be changed.
      if (end == FieldEnd::kAccepted && StartPlanAt(plan, year, grid.month())) break;
      on_year = end == FieldEnd::kAccepted;
      continue;
    }
    ShowStatusText(kGridKeys);
    const SettingKey key = ReadSettingKey();
    if (key.character == keys::kEsc) break;
    if (key.character == keys::kEnter && StartPlanAt(plan, year, grid.month())) break;
    on_year = LeavesForOtherRow(key);
    if (key.Extended(keys::kF1)) ShowHelp(HelpTopic::kStartMonth);
    // PgUp and PgDn step the year without leaving the grid; F2 goes back to the stored start.
    const int shown_year = year;
    if (key.Extended(keys::kPgUp)) year = std::max(year - 1, kEarliestStartYear);
    if (key.Extended(keys::kPgDn)) year = std::min(year + 1, kLatestStartYear);
    if (key.Extended(keys::kF2)) {
      year = plan.first_year;
      grid.MoveTo(stored_month);
    }
    if (year != shown_year) ShowFieldValue(year_field, year);
    grid.Move(key);
  }
  tui::CloseWindow(window);
  ClearStatusLine();
}

void HouseholdPlanChooser(DebtPlan& plan) {
  int current = plan.liquidation_plan == 2 ? 2 : 1;  // anything else is shown as plan 1
  int months = plan.months;
  const tui::PickColours c = tui::PickListColours(kPickColours);
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kPlanLeft, kPlanRow, kPlanRight, kMonthsRow, kPickFrame,
                        kPickColours.text_background, kPickFrame, kPickColours.text_background,
                        "");
  DrawPlanRow(current, c);
  tui::WriteAt(kPlanLeft, kMonthsRow, c.text_foreground, c.text_background, kMonthsLabel);
  tui::NumberFieldSpec months_field = PickWindowField(kMonthsColumn, kMonthsRow, kMonthsDigits, c);
  ShowFieldValue(months_field, months);
  const auto length_failures = [&plan](int length) { return LengthFailures(plan, length); };
  bool on_months = false, accepted = false;
  for (;;) {
    if (on_months) {
      ShowStatusText(kMonthsKeys);
      const FieldEnd end = EditPickWindowField(months_field, months, length_failures);
      accepted = end == FieldEnd::kAccepted;
      if (end != FieldEnd::kLeft) break;
      on_months = false;
      continue;
    }
    ShowStatusText(kPlanKeys);
    const SettingKey key = ReadSettingKey();
    accepted = key.character == keys::kEnter;
    if (key.Ends()) break;
    if (key.Extended(keys::kF1)) ShowHelp(HelpTopic::kDebtLiquidationPlan);
    if (TogglesPlan(key, current)) {
      current = 3 - current;
      ShowPlan(current, c);
    }
    // The plan's row and the months' row are the window's only two: Up and Down go across too.
    on_months = LeavesForOtherRow(key) || key.Extended(keys::kUp) || key.Extended(keys::kDown);
  }
  if (accepted) {
    plan.liquidation_plan = current;
    plan.months = months;
  }
  tui::CloseWindow(window);
  ClearStatusLine();
}

void HouseholdPledgeScreen(DebtPlan& plan) {
  PledgeWindow(plan.pledge, 9, [](Money pledge) {
    const CheckFailures failures = PledgeFailures(pledge);
    return failures.empty() ? std::string() : failures.front();
  });
}
