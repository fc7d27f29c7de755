#include "entry/household_list_drawing.h"

#include <string>

#include "entry/household_month.h"
#include "entry/list_view_drawing.h"
#include "plan/money.h"
#include "plan/status_line.h"
#include "platform/text/code_page_text.h"
#include "tui/screen.h"

namespace {

constexpr int kLabelColour = 2;  // green: panel labels and headings
constexpr int kValueColour = 3;  // cyan: panel values and debts
constexpr int kBarForeground = 15, kBarBackground = 4;
constexpr int kPanelRow = 4, kHeadingRow = 6;
constexpr char kCutMark = '\xAF';

const char* const kFirstKeyLine =
    "Use arrow keys  <Enter> Update   <F5> Add   <F9> Delete   <Esc> When done";
const char* const kSecondKeyLine =
    "<Alt><F1> Keys  <F2> Month  <F3> Plan  <F4> Pledge  <F6> One-time payments";

// A debt's row, as offsets from the row's first column: every amount up to 9,999,999.99 with
// its thousands set off.
struct Column {
  int offset;
  int width;
};
constexpr Column kOrderColumn{0, 3}, kNameColumn{4, 18}, kRateColumn{23, 5},
    kBalanceColumn{29, 12}, kPaymentColumn{42, 12}, kRuleColumn{55, 6},
    kPromotionColumn{62, 14};

struct Heading {
  Column column;
  const char* text;
  bool right_aligned;
};
const Heading kHeadings[] = {
    {kOrderColumn, "Ord", true},          {kNameColumn, "Debt", false},
    {kRateColumn, "APR", true},           {kBalanceColumn, "Balance", true},
    {kPaymentColumn, "Payment", true},    {kRuleColumn, "Rule", false},
    {kPromotionColumn, "Promotion", false},
};

std::string Amount(Money amount, int width) {
  const std::string text = FormatAmount(amount);
  return FigureInField(platform::RightAligned(text.substr(text.find_first_not_of(' ')), width),
                       width);
}

// The name as the page shows it, cut with a mark where it does not fit.
std::string ShownName(const std::string& name, int width) {
  std::string shown = platform::CodePageBytesOf(name);
  if (static_cast<int>(shown.size()) > width) {
    shown.resize(static_cast<std::size_t>(width - 1));
    shown += kCutMark;
  }
  return shown;
}

void Place(std::string& row, Column column, const std::string& text, bool right_aligned) {
  std::string field = right_aligned ? platform::RightAligned(text, column.width) : text;
  field.resize(static_cast<std::size_t>(column.width), ' ');
  row.replace(static_cast<std::size_t>(column.offset), field.size(), field);
}

std::string DebtRowText(const DebtPlan& plan, const Debt& debt) {
  std::string row(kDebtRowWidth, ' ');
  Place(row, kOrderColumn, debt.order == 0 ? "" : std::to_string(debt.order), true);
  Place(row, kNameColumn, ShownName(debt.name, kNameColumn.width), false);
  Place(row, kRateColumn, FigureInField(MoneyText(debt.apr, 0, 2), kRateColumn.width), true);
  Place(row, kBalanceColumn, Amount(debt.balance, kBalanceColumn.width), true);
  Place(row, kPaymentColumn, Amount(debt.payment, kPaymentColumn.width), true);
  Place(row, kRuleColumn, debt.minimum == MinimumRule::kShrinking ? "Shrink" : "Fixed", false);
  if (debt.promo_until != 0) {
    Place(row, kPromotionColumn,
          platform::RightAligned(MoneyText(debt.promo_apr, 0, 2), 5) + " " +
              ShownMonth(plan.first_year, debt.promo_until),
          false);
  }
  return row;
}

struct Setting {
  int label_column;
  const char* label;
  int value_column;
  std::string value;
};

void DrawSettings(const DebtPlan& plan) {
  tui::WriteAt(kDebtRowColumn, kPanelRow, kLabelColour, 0, std::string(kDebtRowWidth, ' '));
  const Setting settings[] = {
      {4, "Plan", 9, plan.liquidation_plan == 2 ? "2 Deferred" : "1 Immediate"},
      {21, "Start", 27, ShownMonth(plan.first_year, plan.start_month)},
      {36, "Months", 43, platform::RightAligned(std::to_string(plan.months), 3)},
      {47, "Pledge", 54, Amount(plan.pledge, 10)},
      {65, "One-time", 74, platform::RightAligned(std::to_string(plan.extras.size()), 4)},
  };
  for (const Setting& setting : settings) {
    tui::WriteAt(setting.label_column, kPanelRow, kLabelColour, 0, setting.label);
    tui::WriteAt(setting.value_column, kPanelRow, kValueColour, 0, setting.value);
  }
}

void DrawHeadings() {
  std::string headings(kDebtRowWidth, ' ');
  for (const Heading& heading : kHeadings) {
    Place(headings, heading.column, heading.text, heading.right_aligned);
  }
  tui::WriteAt(kDebtRowColumn, kHeadingRow, kLabelColour, 0, headings);
}

}  // namespace

void ShowHouseholdKeyLine(bool second) {
  ShowStatusText(second ? kSecondKeyLine : kFirstKeyLine);
}

void DrawHouseholdPanel(const DebtPlan& plan) {
  DrawListLines();
  DrawSettings(plan);
  DrawHeadings();
}

void DrawDebtRows(const DebtPlan& plan, int first) {
  for (int row = 0; row < kDebtRows; ++row) {
    const int index = first + row;
    tui::WriteAt(kDebtRowColumn, kFirstDebtRow + row, kValueColour, 0,
                 index < plan.Debts() ? DebtRowText(plan, plan.debts[index])
                                      : std::string(kDebtRowWidth, ' '));
  }
}

void PaintDebtRow(int row, bool under_bar) {
  const int screen_row = kFirstDebtRow + row;
  if (tui::IsMonochrome()) {
    if (under_bar) {
      tui::PaintReverse(kDebtRowColumn, screen_row, kDebtRowWidth);
    } else {
      tui::PaintNormal(kDebtRowColumn, screen_row, kDebtRowWidth);
    }
  } else if (under_bar) {
    tui::PaintAttr(kDebtRowColumn, screen_row, kBarForeground, kBarBackground, kDebtRowWidth);
  } else {
    tui::PaintAttr(kDebtRowColumn, screen_row, kValueColour, 0, kDebtRowWidth);
  }
}
