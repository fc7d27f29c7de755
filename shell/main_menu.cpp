/*
 * Runs the main menu: a shadowed box of nine items with a highlight bar, a one-line description
 * under it, and a key loop that moves the bar or confirms an item. ActionOfKey turns each key into
 * a target item and a confirm flag. Confirming an item runs its screen on the shared held plan and
 * results. For the quit item, MainMenu instead asks MayLetPlanGo whether the plan may be dropped.
 * LastMenuItem carries the bar's position into the next call.
 */
#include "shell/main_menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "payoff_screens/results_screen.h"
#include "payoff_screens/household_results.h"
#include "payoff_screens/strategy_chooser.h"
#include "entry/creditor_entry_form.h"
#include "entry/creditor_list_view.h"
#include "entry/household_entry_form.h"
#include "entry/household_list_view.h"
#include "entry/household_settings.h"
#include "entry/settings_screens.h"
#include "files/file_options.h"
#include "files/unsaved_changes.h"
#include "help/help.h"
#include "plan/status_line.h"
#include "shell/shared_plan.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/windows.h"

uint8_t LastMenuItem = 1;

namespace {

constexpr int kItems = 9;
// The quit item is the ninth and last entry of kMenu and has no run function, so MainMenu must
// never call run for it.
constexpr int kQuitItem = 9;

struct MenuItem {
  const char* text;
  const char* description;
  char hot_letter;  // 0: the item has no hot letter that runs it
  void (*run)(HeldPlan& plan, Results& results);
};

// Each item runs the screen of the plan's kind: a household plan's screens take the general
// plan itself, a `.TQL` plan's take its record.
const MenuItem kMenu[kItems] = {
    {" [1] Choose Start Month", "The month you put your debt liquidation plan into action", 'C',
     [](HeldPlan& plan, Results&) {
       plan.IsHousehold() ? HouseholdStartMonthScreen(plan.household.plan)
                          : StartMonthScreen(plan.tql);
     }},
    {" [2] Select Liquidation Plan", "Select a liquidation plan that fits your budget", 'S',
     [](HeldPlan& plan, Results&) {
       plan.IsHousehold() ? HouseholdPlanChooser(plan.household.plan) : PlanChooser(plan.tql);
     }},
    {" [3] Input Pledge Money", "The extra amount pledged each month toward debt liquidation", 'I',
     [](HeldPlan& plan, Results&) {
       plan.IsHousehold() ? HouseholdPledgeScreen(plan.household.plan)
                          : PledgeMoneyScreen(plan.tql);
     }},
    {" [4] Enter Creditor Information", "Data entry for Name, APR, Balance, Minimum Payment", 'E',
     [](HeldPlan& plan, Results&) {
       plan.IsHousehold() ? HouseholdEntryForm(plan.household.plan)
                          : CreditorEntryForm(plan.tql);
     }},
    {" [5] Update/View Creditor Information",
     "Update/View creditor information before printing (Recommended)", 'U',
     [](HeldPlan& plan, Results&) {
       plan.IsHousehold() ? HouseholdListView(plan.household.plan) : CreditorListView(plan.tql);
     }},
    {" [6] Thornquillet(tm) Payoff Strategy", "Pick a payoff strategy", 'D',
     [](HeldPlan& plan, Results&) {
       plan.IsHousehold() ? ChooseHouseholdStrategy(plan.household.plan)
                          : ChooseStrategy(plan.tql);
     }},
    {" [7] View/Print Thornquillet(tm) Reports",
     "Calculates/Sends reports to the screen for viewing", 'V',
     [](HeldPlan& plan, Results& results) {
       plan.IsHousehold() ? ShowHouseholdResults(plan.household.plan)
                          : ShowResults(plan.tql, results);
     }},
    {" [8] File Save/Load", "Saves/Loads a debt liquidation work file", 'F',
     [](HeldPlan& plan, Results&) { FileOptions(plan, ThePlanCheckpoint()); }},
    {" [Q] Quit Program", "Quit the Debt Liquidation Program", 0, nullptr},
};

constexpr int kTop = 9;
constexpr int kTextColour = 15, kBoxBackground = 1;
constexpr int kBarForeground = 14, kBarBackground = 5;

struct Layout {
  int left, right, bar_width;
};

// The box is one column wider than the longest item text and centred on column 40. For example, a
// longest text of 30 gives width 31, left 25, right 55, and a bar of 33 cells painted from one
// column left of the box text.
Layout ComputeLayout() {
  int longest = 0;
  for (const MenuItem& item : kMenu) longest = std::max(longest, static_cast<int>(std::strlen(item.text)));
  const int width = longest + 1;
  const int left = 40 - width / 2;
  const int right = left + width - 1;
  return {left, right, right - left + 3};
}

void ShowDescription(int item) { tui::WriteCentred(24, 7, 0, kMenu[item - 1].description); }

// What a key does in the menu: the item it selects (0: none) and whether it also confirms it.
struct KeyAction {
  int item = 0;
  bool confirm = false;
};

// Extended keys arrive with character 0 and a scan code; only Up and Down act among them, wrapping
// between items 1 and 9. Enter confirms the current item and digits 1 to 9 confirm their own item,
// so '9' quits at once. Esc and Q only move the bar to quit, so Enter is still needed. Any other
// letter confirms the item with that hot letter.
KeyAction ActionOfKey(uint8_t character, uint8_t scan, int current) {
  if (character == 0) {
    if (scan == keys::kUp) return {current == 1 ? kItems : current - 1, false};
    if (scan == keys::kDown) return {current == kItems ? 1 : current + 1, false};
    return {};
  }
  if (character == keys::kEnter) return {current, true};
  if (character == keys::kEsc) return {kQuitItem, false};
  if (character >= '1' && character <= '9') return {character - '0', true};
  const char letter = static_cast<char>(std::toupper(character));
  if (letter == 'Q') return {kQuitItem, false};
  // Letters are compared in upper case, so 'v' and 'V' both run item 7.
  for (int i = 0; i < kItems; ++i) {
    if (kMenu[i].hot_letter != 0 && kMenu[i].hot_letter == letter) return {i + 1, true};
  }
  return {};
}

}  // namespace

void MainMenu() {
  const Layout layout = ComputeLayout();
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, layout.left, kTop, layout.right, kTop + kItems - 1, 9,
                        kBoxBackground, 14, kBoxBackground, " Main Menu ");
  for (int i = 1; i <= kItems; ++i) {
    tui::WriteAt(layout.left, kTop + i - 1, kTextColour, kBoxBackground, kMenu[i - 1].text);
  }
  // The bar opens on the item run last, or on item 1 at the first call.
  int current = LastMenuItem;
  tui::PaintAttr(layout.left - 1, kTop + current - 1, kBarForeground, kBarBackground,
                 layout.bar_width);

  bool quit = false;
  while (!quit) {
    // A notice the last screen left (why a file was not read) stays until the next key.
    if (!StatusNoticeShown()) ShowDescription(current);
    bool confirmed = false;
    while (!confirmed) {
      uint8_t character = 0, scan = 0;
      tui::ReadKeyCode(character, scan, 0);
      // Any key clears a left-over notice and brings the description back before the key itself is
      // handled.
      if (StatusNoticeShown()) {
        ClearStatusLine();
        ShowDescription(current);
      }
      // F1 shows the overview help and leaves the bar where it was.
      if (character == 0 && scan == keys::kF1) {
        ShowHelp(HelpTopic::kOverview);
        continue;
      }
      const KeyAction action = ActionOfKey(character, scan, current);
      if (action.item == 0) continue;
      // Moving repaints the old row in the box colours and the new row in the bar colours, then
      // shows the new item's description.
      if (action.item != current) {
        tui::PaintAttr(layout.left - 1, kTop + current - 1, kTextColour, kBoxBackground,
                       layout.bar_width);
        tui::PaintAttr(layout.left - 1, kTop + action.item - 1, kBarForeground, kBarBackground,
                       layout.bar_width);
        current = action.item;
        ClearStatusLine();
        ShowDescription(current);
      }
      // Only a confirming key leaves the inner loop; Up, Down, Esc and Q just move the bar.
      confirmed = action.confirm;
    }
    if (current == kQuitItem) {
      // The loop ends only when MayLetPlanGo agrees for the held plan and its checkpoint;
      // otherwise the menu stays open on the quit item.
      quit = MayLetPlanGo(TheHeldPlan(), ThePlanCheckpoint());
    } else {
      kMenu[current - 1].run(TheHeldPlan(), TheResults());
    }
    // Stored after every run, so the next call to MainMenu opens its bar on this item.
    LastMenuItem = static_cast<uint8_t>(current);
  }
  tui::CloseWindow(window);
  ClearStatusLine();
}
