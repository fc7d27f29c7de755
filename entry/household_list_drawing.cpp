/*
 * Draws the household debt list screen: a settings panel row, a heading row over fixed columns,
 * and one row of text per debt. Each debt row starts as a blank string of the row's width. Every
 * column's text is placed into it, right-aligned for numbers, and the row is written in one call.
 * DrawDebtRows writes a page of rows from a first index and blanks the rest. PaintDebtRow only
 * recolours a row for the bar, using reverse video on a monochrome screen.
 */
#include "entry/household_list_drawing.h"

#include <algorithm>
#include <iterator>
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
constexpr int kFirstColumn = 4, kLastColumn = 78;  // of the settings on the panel row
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
// Each column begins after a single blank: the name ends at offset 21 and the rate begins at 23.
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

// An amount with its thousands set off.
std::string AmountText(Money amount) {
  const std::string text = FormatAmount(amount);
  return text.substr(text.find_first_not_of(' '));
}

std::string Amount(Money amount, int width) {
  return FigureInField(platform::RightAligned(AmountText(amount), width), width);
}

// The name as the page shows it, cut with a mark where it does not fit.
std::string ShownName(const std::string& name, int width) {
  std::string shown = platform::CodePageBytesOf(name);
  if (static_cast<int>(shown.size()) > width) {
    // At width 18, a 20-byte name shows as 17 bytes and the cut mark.
    shown.resize(static_cast<std::size_t>(width - 1));
    shown += kCutMark;
  }
  return shown;
}

void Place(std::string& row, Column column, const std::string& text, bool right_aligned) {
  std::string field = right_aligned ? platform::RightAligned(text, column.width) : text;
  field.resize(static_cast<std::size_t>(column.width), ' ');
  // The resize makes the field exactly column.width long, so replace keeps the row's length and
  // its neighbours in place; a wider text is cut.
  row.replace(static_cast<std::size_t>(column.offset), field.size(), field);
}

std::string DebtRowText(const DebtPlan& plan, const Debt& debt) {
  std::string row(kDebtRowWidth, ' ');
  // Order 0 means the debt has no place in the order, and it shows blank.
  Place(row, kOrderColumn, debt.order == 0 ? "" : std::to_string(debt.order), true);
  Place(row, kNameColumn, ShownName(debt.name, kNameColumn.width), false);
  Place(row, kRateColumn, FigureInField(MoneyText(debt.apr, 0, 2), kRateColumn.width), true);
  Place(row, kBalanceColumn, Amount(debt.balance, kBalanceColumn.width), true);
  Place(row, kPaymentColumn, Amount(debt.payment, kPaymentColumn.width), true);
  Place(row, kRuleColumn, debt.minimum == MinimumRule::kShrinking ? "Shrink" : "Fixed", false);
  // Without a promotion the column stays blank. With one it shows the rate in five cells, a blank
  // and the month.
  if (debt.promo_until != 0) {
    Place(row, kPromotionColumn,
          platform::RightAligned(MoneyText(debt.promo_apr, 0, 2), 5) + " " +
              ShownMonth(plan.first_year, debt.promo_until),
          false);
  }
  return row;
}

struct Setting {
  const char* label;
  std::string value;
};

// The settings flow along the panel row, two blanks apart, or one where the largest values
// would not fit otherwise.
void DrawSettings(const DebtPlan& plan) {
  const Setting settings[] = {
      {"Plan", plan.liquidation_plan == 2 ? "2 Deferred" : "1 Immediate"},
      {"Start", ShownMonth(plan.first_year, plan.start_month)},
      {"Months", std::to_string(plan.months)},
      {"Pledge", AmountText(plan.pledge)},
      {"One-time", std::to_string(plan.extras.size())},
  };
  int length = 0;
  for (const Setting& setting : settings) {
    // Each setting counts its label, one blank and its value; for example Months with 360 counts 6
    // + 1 + 3 = 10.
    length += static_cast<int>(std::string(setting.label).size() + 1 + setting.value.size());
  }
  const int gaps = static_cast<int>(std::size(settings)) - 1;
  // Two blanks per gap if the whole line still fits the 75 columns from 4 to 78; otherwise one.
  const int gap = length + 2 * gaps <= kLastColumn - kFirstColumn + 1 ? 2 : 1;
  // The whole row is blanked first so that a shorter panel leaves nothing of a longer one.
  tui::WriteAt(kDebtRowColumn, kPanelRow, kLabelColour, 0, std::string(kDebtRowWidth, ' '));
  int column = kFirstColumn;
  // Cut at the frame, however many one-time payments a plan file brings.
  const auto write = [&column](const std::string& text, int colour) {
    // Room can fall to zero while column keeps advancing by the full text length. Later writes
    // then get an empty string instead of going past column 78.
    const int room = std::max(kLastColumn - column + 1, 0);
    tui::WriteAt(column, kPanelRow, colour, 0, text.substr(0, static_cast<std::size_t>(room)));
    column += static_cast<int>(text.size());
  };
  for (const Setting& setting : settings) {
    write(std::string(setting.label) + " ", kLabelColour);
    write(setting.value, kValueColour);
    column += gap;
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
    // Rows past the last debt are written as blanks, clearing what a longer list left.
    tui::WriteAt(kDebtRowColumn, kFirstDebtRow + row, kValueColour, 0,
                 index < plan.Debts() ? DebtRowText(plan, plan.debts[index])
                                      : std::string(kDebtRowWidth, ' '));
  }
}

void PaintDebtRow(int row, bool under_bar) {
  const int screen_row = kFirstDebtRow + row;
  // On a monochrome screen, reverse or normal video takes the place of colours.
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
