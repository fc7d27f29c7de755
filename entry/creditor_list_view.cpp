#include "entry/creditor_list_view.h"

#include <cstdint>

#include "entry/alert_box.h"
#include "entry/creditor_entry_form.h"
#include "entry/list_view_delete.h"
#include "entry/list_view_drawing.h"
#include "entry/list_view_navigation.h"
#include "entry/list_view_state.h"
#include "entry/record_update_form.h"
#include "entry/settings_screens.h"
#include "help/help.h"
#include "platform/terminal/text_window.h"
#include "plan/status_line.h"
#include "plan/plan.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kLineColour = 4;

// F9: no confirmation. The bar keeps its place, which now shows the record that followed, or
// moves up when the last record went; the view closes with its only record.
void DeleteSelected(Plan& plan, ListViewState& state) {
  const int old_count = plan.CreditorCount;
  DeleteCreditor(plan, state.selected);
  state.redraw = true;
  if (old_count == 1) {
    state.quit = true;
    return;
  }
  if (state.wanted == old_count) state.wanted = old_count - 1;
  platform::SetTextAttr(kLineColour);
  platform::ClearTextWindow();
  DrawPanel(plan, state);
  DrawRecords(plan, state);
}

void ActOnExtendedKey(Plan& plan, ListViewState& state, uint8_t scan) {
  switch (scan) {
    case keys::kF1:
      ShowHelp(HelpTopic::kViewUpdate);
      break;
    case keys::kAltF1:
      ShowDueKeyLine(state);
      break;
    case keys::kF2:
      StartMonthScreen(plan);
      DrawPanel(plan, state);
      break;
    case keys::kF3:
      PlanChooser(plan);
      DrawPanel(plan, state);
      break;
    case keys::kF4:
      PledgeMoneyScreen(plan);
      DrawPanel(plan, state);
      break;
    case keys::kF5:
      CreditorEntryForm(plan);
      DrawRecords(plan, state);
      state.redraw = true;
      break;
    case keys::kF9:
      DeleteSelected(plan, state);
      break;
    default:
      state.wanted = ArrowKeyTarget(plan.CreditorCount, state.selected, scan);
      break;
  }
}

void ActOnKey(Plan& plan, ListViewState& state, uint8_t character, uint8_t scan) {
  if (character == 0) {
    ActOnExtendedKey(plan, state, scan);
  } else if (character == keys::kEnter) {
    RecordUpdateForm(plan, state.selected);
    DrawRecords(plan, state);
    state.redraw = true;
  } else if (character == keys::kEsc) {
    state.quit = true;
  }
}

}  // namespace

void CreditorListView(Plan& plan) {
  if (plan.CreditorCount == 0) {
    AlertBox("There are currently no records to view     Press <Esc>");
    return;
  }
  tui::SavedWindow window;
  // The frame falls on the program frame's lines; the records use one more column each side.
  tui::OpenWindow(window, 1, 4, 4, 77, 22, kLineColour, 0, kLineColour, 0, "");
  platform::SetTextWindow(3, 4, 78, 22);

  ListViewState state;
  ShowDueKeyLine(state);
  DrawPanel(plan, state);
  DrawRecords(plan, state);
  PaintFirstBar(state.selected);

  while (!state.quit) {
    state.redraw = false;
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    ActOnKey(plan, state, character, scan);
    // A closing view paints no bar: with its last record deleted there is none left to paint.
    if (!state.quit && (state.wanted != state.selected || state.redraw)) {
      MoveBar(state.selected, state.wanted);
      state.selected = state.wanted;
    }
  }
  tui::CloseWindow(window);
  ClearStatusLine();
}
