#include "entry/household_list_view.h"

#include <cstdint>
#include <string>

#include "entry/alert_box.h"
#include "entry/debt_order.h"
#include "entry/extra_payments_window.h"
#include "entry/household_entry_form.h"
#include "entry/household_list_drawing.h"
#include "entry/household_list_navigation.h"
#include "entry/household_settings.h"
#include "entry/household_update_form.h"
#include "help/help.h"
#include "platform/terminal/text_window.h"
#include "platform/text/code_page_text.h"
#include "plan/status_line.h"
#include "tui/keys.h"
#include "tui/message_box.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kLineColour = 4;
constexpr std::size_t kNameInQuestion = 30;

struct ListState {
  ListPlace place;
  bool second_key_line_shown = false;
  bool quit = false;
};

int BarRow(const ListPlace& place) { return place.selected - place.first; }

// Everything but the frame: after a screen that stood over the list, or a change of its debts.
void DrawAll(const DebtPlan& plan, const ListState& state) {
  ShowHouseholdKeyLine(state.second_key_line_shown);
  DrawHouseholdPanel(plan);
  DrawDebtRows(plan, state.place.first);
  PaintDebtRow(BarRow(state.place), true);
}

// Only what the move changed: the rows when the page turned, else the bar's old and new row.
void MoveTo(const DebtPlan& plan, ListState& state, ListPlace wanted) {
  if (wanted.first != state.place.first) {
    DrawDebtRows(plan, wanted.first);
    PaintDebtRow(BarRow(wanted), true);
  } else if (wanted.selected != state.place.selected) {
    PaintDebtRow(BarRow(state.place), false);
    PaintDebtRow(BarRow(wanted), true);
  }
  state.place = wanted;
}

bool ConfirmDelete(const Debt& debt) {
  std::string name = platform::CodePageBytesOf(debt.name);
  if (name.size() > kNameInQuestion) name = name.substr(0, kNameInQuestion - 1) + '\xAF';
  const char answers[] = {'Y', 'y', 'N', 'n', static_cast<char>(keys::kEsc), '\0'};
  const uint8_t answer =
      tui::AskInMessageBox(" Delete " + name + "?   (Y)es  (N)o ", answers);
  return answer == 'Y' || answer == 'y';
}

// F9: after the question. The bar keeps its row, which now shows the debt that followed, or
// moves up when the last debt went; the list closes with its only debt.
void DeleteSelected(DebtPlan& plan, ListState& state) {
  if (!ConfirmDelete(plan.debts[state.place.selected])) return;
  RemoveDebt(plan, state.place.selected);
  if (plan.debts.empty()) {
    state.quit = true;
    return;
  }
  state.place = FittedPlace(state.place, plan.Debts(), kDebtRows);
  DrawAll(plan, state);
}

void ActOnExtendedKey(DebtPlan& plan, ListState& state, uint8_t scan) {
  switch (scan) {
    case keys::kF1: ShowHelp(HelpTopic::kViewUpdate); break;
    case keys::kAltF1: state.second_key_line_shown = !state.second_key_line_shown; break;
    case keys::kF2: HouseholdStartMonthScreen(plan); break;
    case keys::kF3: HouseholdPlanChooser(plan); break;
    case keys::kF4: HouseholdPledgeScreen(plan); break;
    case keys::kF6: ExtraPaymentsWindow(plan); break;
    case keys::kF5:
      HouseholdEntryForm(plan);
      state.place = FittedPlace(state.place, plan.Debts(), kDebtRows);
      break;
    case keys::kF9: DeleteSelected(plan, state); return;
    default: MoveTo(plan, state, MovedPlace(state.place, plan.Debts(), kDebtRows, scan)); return;
  }
  DrawAll(plan, state);
}

}  // namespace

void HouseholdListView(DebtPlan& plan) {
  if (plan.debts.empty()) {
    AlertBox("There are currently no records to view     Press <Esc>");
    return;
  }
  tui::SavedWindow window;
  // The frame falls on the program frame's lines; the rows use one more column each side.
  tui::OpenWindow(window, 1, 4, 4, 77, 22, kLineColour, 0, kLineColour, 0, "");
  platform::SetTextWindow(3, 4, 78, 22);

  ListState state;
  DrawAll(plan, state);
  while (!state.quit) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == 0) {
      ActOnExtendedKey(plan, state, scan);
    } else if (character == keys::kEnter) {
      HouseholdUpdateForm(plan, state.place.selected);
      DrawAll(plan, state);
    } else if (character == keys::kEsc) {
      state.quit = true;
    }
  }
  tui::CloseWindow(window);
  ClearStatusLine();
}
