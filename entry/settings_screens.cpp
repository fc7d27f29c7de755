#include "entry/settings_screens.h"

#include <string>

#include "plan/money.h"
#include "entry/alert_box.h"
#include "entry/form_field.h"
#include "help/help.h"
#include "plan/status_line.h"
#include "plan/plan.h"
#include "tui/keys.h"
#include "tui/number_field.h"
#include "tui/pick_colours.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

// The two pick screens: light red frame, white text on red, black-on-grey highlight.
constexpr int kPickFrame = 12;
constexpr tui::PickColours kPickColours = {15, 4, 0, 7};

struct Key {
  uint8_t character = 0, scan = 0;
  bool Extended(uint8_t wanted) const { return character == 0 && scan == wanted; }
};

Key ReadKey() {
  Key key;
  tui::ReadKeyCode(key.character, key.scan, 0);
  return key;
}

// --- Start month: a 4 x 3 grid of month names ---

constexpr int kGridLeft = 18, kGridTop = 11, kCellWidth = 11, kGridColumns = 4;
const char* const kGridRows[3] = {
    " January    February   March      April   ",
    " May        June       July       August  ",
    " September  October    November   December",
};

void PaintMonth(int month, int foreground, int background) {
  const int index = month - 1;
  tui::PaintAttr(kGridLeft + kCellWidth * (index % kGridColumns), kGridTop + index / kGridColumns,
                 foreground, background, kCellWidth);
}

void PaintMonthPlain(int month, const tui::PickColours& c) {
  PaintMonth(month, c.text_foreground, c.text_background);
}

void PaintMonthBar(int month, const tui::PickColours& c) {
  PaintMonth(month, c.bar_foreground, c.bar_background);
}

// The month a key moves the highlight to; the moves wrap within the grid.
int MonthAfterKey(const Key& key, int current, int stored) {
  if (key.character != 0) return current;
  switch (key.scan) {
    case keys::kF2: return stored;
    case keys::kUp: return current <= 4 ? current + 8 : current - 4;
    case keys::kDown: return current <= 8 ? current + 4 : current - 8;
    case keys::kLeft: return current == 1 ? 12 : current - 1;
    case keys::kRight: return current == 12 ? 1 : current + 1;
    default: return current;
  }
}

// --- Liquidation plan: two choices on one row ---

constexpr int kPlanRow = 13, kPlanTextColumn = 10, kPlanLabelWidth = 8;
constexpr int kPlanColumn[3] = {0, 47, 58};  // indexed by plan
const char* const kPlanText[3] = {"", "Pledge Money Used Immediately    ",
                                  "Pledge Money Deferred By 1 Month"};

void ShowPlan(int plan, const tui::PickColours& c) {
  const int other = 3 - plan;
  tui::WriteAt(kPlanTextColumn, kPlanRow, c.text_foreground, c.text_background, kPlanText[plan]);
  tui::PaintAttr(kPlanColumn[other], kPlanRow, c.text_foreground, c.text_background,
                 kPlanLabelWidth);
  tui::PaintAttr(kPlanColumn[plan], kPlanRow, c.bar_foreground, c.bar_background,
                 kPlanLabelWidth);
}

bool TogglesPlan(const Key& key, int current) {
  if (key.Extended(keys::kLeft) || key.Extended(keys::kRight)) return true;
  return (key.character == '1' && current == 2) || (key.character == '2' && current == 1);
}

// --- Pledge money ---

constexpr int kPledgeLeft = 18, kPledgeRight = 61, kPledgeRow = 12;
const char* const kPledgeLabel = " Enter Pledge Money....... ";
constexpr int kPledgeFieldColumn = kPledgeLeft + 27;

std::string PledgeFailure(Money value) {
  if (value < 0) return " Plegde Money can not be a negative number" + kPressEsc;
  if (value > kMaxAmount) {
    return " Plegde Money must be less than or equal to $99,999.99" + kPressEsc;
  }
  return "";
}

}  // namespace

void StartMonthScreen(Plan& plan) {
  // A month out of range (a damaged plan file) is shown as January rather than off the grid.
  const int month = plan.StartMonth;
  const int stored = month >= 1 && month <= 12 ? month : 1;
  int current = stored;
  ShowStatusText("Use arrow keys   <Enter> Accept   <Esc> No Change    <F2> Previous");
  const tui::PickColours c = tui::PickListColours(kPickColours);
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kGridLeft, kGridTop, kGridLeft + 43, kGridTop + 2, kPickFrame,
                        kPickColours.text_background, kPickFrame, kPickColours.text_background,
                        "");
  for (int row = 0; row < 3; ++row) {
    tui::WriteAt(kGridLeft, kGridTop + row, c.text_foreground, c.text_background, kGridRows[row]);
  }
  PaintMonthBar(current, c);
  Key key;
  do {
    key = ReadKey();
    if (key.Extended(keys::kF1)) ShowHelp(HelpTopic::kStartMonth);
    const int wanted = MonthAfterKey(key, current, stored);
    if (wanted != current) {
      PaintMonthPlain(current, c);
      PaintMonthBar(wanted, c);
      current = wanted;
    }
  } while (key.character != keys::kEnter && key.character != keys::kEsc);
  if (key.character == keys::kEnter) plan.StartMonth = static_cast<uint8_t>(current);
  tui::CloseWindow(window);
  ClearStatusLine();
}

void PlanChooser(Plan& plan) {
  int current = plan.LiquidationPlan == 2 ? 2 : 1;  // anything else is shown as plan 1
  const tui::PickColours c = tui::PickListColours(kPickColours);
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kPlanTextColumn, kPlanRow, 65, kPlanRow, kPickFrame,
                        kPickColours.text_background, kPickFrame, kPickColours.text_background,
                        "");
  tui::WriteAt(kPlanColumn[1], kPlanRow, c.text_foreground, c.text_background, " Plan 1 ");
  tui::WriteAt(kPlanColumn[2], kPlanRow, c.text_foreground, c.text_background, " Plan 2 ");
  ShowPlan(current, c);
  ShowStatusText("Use Arrow Keys or Press 1 or 2     <Enter> Accept    <Esc> No Change");
  Key key;
  do {
    key = ReadKey();
    if (key.Extended(keys::kF1)) ShowHelp(HelpTopic::kDebtLiquidationPlan);
    if (TogglesPlan(key, current)) {
      current = 3 - current;
      ShowPlan(current, c);
    }
  } while (key.character != keys::kEnter && key.character != keys::kEsc);
  if (key.character == keys::kEnter) plan.LiquidationPlan = static_cast<uint8_t>(current);
  tui::CloseWindow(window);
  ClearStatusLine();
}

void PledgeMoneyScreen(Plan& plan) {
  ShowStatusText("Input a number    <Enter> Accept   <Esc> No Change    <F2> Whoops");
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kPledgeLeft, kPledgeRow, kPledgeRight, kPledgeRow, 1, 7, 1, 7,
                        "");
  tui::WriteAt(kPledgeLeft, kPledgeRow, 0, 7, kPledgeLabel);
  tui::NumberFieldSpec field;
  PlaceFormField(field, kPledgeFieldColumn, kPledgeRow, 8, kHelpPledgeMoney, 0);
  field.decimals = 2;
  do {
    tui::CursorNormal();
    field.value = plan.PledgeMoney;  // a rejected amount is not offered again
    tui::EditNumberField(field);
    if (field.exit_key == tui::kExitEnter) {
      const std::string failure = PledgeFailure(field.value);
      if (!failure.empty()) {
        AlertBox(failure);
        field.exit_key = tui::kExitNone;
      }
    }
  } while (field.exit_key == tui::kExitNone);
  if (field.exit_key == tui::kExitEnter) plan.PledgeMoney = field.value;
  tui::CursorHide();
  tui::CloseWindow(window);
  ClearStatusLine();
}
