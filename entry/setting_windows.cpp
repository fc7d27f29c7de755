/*
 * Shared pieces of the settings windows. MonthGrid holds the highlighted month and, on each move,
 * repaints only the old cell in text colours and the new one in bar colours. The plan row
 * functions write both labels and then repaint the bar onto the chosen plan. PledgeWindow runs a
 * number field in a one-row window and asks again while the failure function returns a message.
 */
#include "entry/setting_windows.h"

#include "entry/alert_box.h"
#include "entry/form_field.h"
#include "help/help.h"
#include "plan/status_line.h"
#include "tui/keys.h"
#include "tui/number_field.h"
#include "tui/screen.h"
#include "tui/windows.h"

bool SettingKey::Ends() const { return character == keys::kEnter || character == keys::kEsc; }

SettingKey ReadSettingKey() {
  SettingKey key;
  tui::ReadKeyCode(key.character, key.scan, 0);
  return key;
}

// --- Month grid ---

namespace {

constexpr int kCellWidth = 11, kGridColumns = 4;
const char* const kGridRows[3] = {
    " January    February   March      April   ",
    " May        June       July       August  ",
    " September  October    November   December",
};

// The month a key moves the bar to from `current`.
int MonthAfterKey(const SettingKey& key, int current) {
  // Any key that carries a character leaves the bar where it is; only the extended arrow keys move
  // it.
  if (key.character != 0) return current;
  switch (key.scan) {
    // Up and Down keep the column and wrap between the top and bottom rows: Up from 2 gives 10,
    // and Down from 11 gives 3.
    case keys::kUp: return current <= 4 ? current + 8 : current - 4;
    case keys::kDown: return current <= 8 ? current + 4 : current - 8;
    case keys::kLeft: return current == 1 ? 12 : current - 1;
    case keys::kRight: return current == 12 ? 1 : current + 1;
    default: return current;
  }
}

}  // namespace

MonthGrid::MonthGrid(int month, const tui::PickColours& colours)
    : colours_(colours), month_(month) {
  for (int row = 0; row < 3; ++row) {
    tui::WriteAt(kGridLeft, kGridTop + row, colours_.text_foreground, colours_.text_background,
                 kGridRows[row]);
  }
  Paint(month_, true);
}

void MonthGrid::Move(const SettingKey& key) { MoveTo(MonthAfterKey(key, month_)); }

void MonthGrid::MoveTo(int month) {
  if (month == month_) return;
  Paint(month_, false);
  Paint(month, true);
  month_ = month;
}

void MonthGrid::Paint(int month, bool bar) const {
  const int index = month - 1;
  // Month 7: index 6, column 18 + 11 * 2 = 40, row 11 + 6 / 4 = 12.
  tui::PaintAttr(kGridLeft + kCellWidth * (index % kGridColumns), kGridTop + index / kGridColumns,
                 bar ? colours_.bar_foreground : colours_.text_foreground,
                 bar ? colours_.bar_background : colours_.text_background, kCellWidth);
}

// --- Liquidation plan ---

namespace {

constexpr int kPlanLabelWidth = 8;
// Entry 0 is unused, so plan numbers 1 and 2 index these tables directly.
constexpr int kPlanColumn[3] = {0, 47, 58};  // indexed by plan
const char* const kPlanText[3] = {"", "Pledge Money Used Immediately    ",
                                  "Pledge Money Deferred By 1 Month"};

}  // namespace

void DrawPlanRow(int plan, const tui::PickColours& c) {
  tui::WriteAt(kPlanColumn[1], kPlanRow, c.text_foreground, c.text_background, " Plan 1 ");
  tui::WriteAt(kPlanColumn[2], kPlanRow, c.text_foreground, c.text_background, " Plan 2 ");
  ShowPlan(plan, c);
}

void ShowPlan(int plan, const tui::PickColours& c) {
  // 3 - plan gives the plan not chosen: 1 gives 2, and 2 gives 1.
  const int other = 3 - plan;
  tui::WriteAt(kPlanLeft, kPlanRow, c.text_foreground, c.text_background, kPlanText[plan]);
  tui::PaintAttr(kPlanColumn[other], kPlanRow, c.text_foreground, c.text_background,
                 kPlanLabelWidth);
  tui::PaintAttr(kPlanColumn[plan], kPlanRow, c.bar_foreground, c.bar_background,
                 kPlanLabelWidth);
}

bool TogglesPlan(const SettingKey& key, int plan) {
  // Left and Right toggle whatever the plan; a digit toggles only when it names the other plan, so
  // the current plan's digit does nothing.
  if (key.Extended(keys::kLeft) || key.Extended(keys::kRight)) return true;
  return (key.character == '1' && plan == 2) || (key.character == '2' && plan == 1);
}

// --- Pledge money ---

namespace {

constexpr int kPledgeLeft = 18, kPledgeRight = 61, kPledgeRow = 12;
const char* const kPledgeLabel = " Enter Pledge Money....... ";
// The 27-character label ends right where the field begins.
constexpr int kPledgeFieldColumn = kPledgeLeft + 27;

}  // namespace

void PledgeWindow(Money& pledge, int width, std::string (*failure)(Money)) {
  ShowStatusText("Input a number    <Enter> Accept   <Esc> No Change    <F2> Whoops");
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kPledgeLeft, kPledgeRow, kPledgeRight, kPledgeRow, 1, 7, 1, 7,
                        "");
  tui::WriteAt(kPledgeLeft, kPledgeRow, 0, 7, kPledgeLabel);
  tui::NumberFieldSpec field;
  PlaceFormField(field, kPledgeFieldColumn, kPledgeRow, width, kHelpPledgeMoney, 0);
  field.decimals = 2;
  do {
    tui::CursorNormal();
    field.value = pledge;  // a rejected amount is not offered again
    tui::EditNumberField(field);
    // Only Enter runs the check; every other exit that ends the edit leaves `pledge` unchanged.
    if (field.exit_key == tui::kExitEnter) {
      const std::string message = failure(field.value);
      if (!message.empty()) {
        AlertBox(message);
        // Resetting the exit key makes the loop edit again.
        field.exit_key = tui::kExitNone;
      }
    }
  } while (field.exit_key == tui::kExitNone);
  if (field.exit_key == tui::kExitEnter) pledge = field.value;
  tui::CursorHide();
  tui::CloseWindow(window);
  ClearStatusLine();
}
