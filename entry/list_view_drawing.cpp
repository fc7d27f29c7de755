#include "entry/list_view_drawing.h"

#include <string>

#include "plan/money.h"
#include "plan/status_line.h"
#include "plan/plan.h"
#include "tui/screen.h"

namespace {

constexpr int kLineColour = 4;   // red on black: lines and junctions
constexpr int kLabelColour = 2;  // green: panel labels and headings
constexpr int kValueColour = 3;  // cyan: panel values and records
constexpr int kBarForeground = 15, kBarBackground = 4;

const char* const kFirstKeyLine =
    "Use arrow keys  <Enter> Update   <F5> Add   <F9> Delete   <Esc> When done";
const char* const kSecondKeyLine =
    "<Alt><F1> Toggle help message    <F2> Month    <F3> Plan    <F4> Pledge  ";

const char* const kMonthNames[12] = {
    " January   ", " February  ", " March     ", " April     ", " May       ", " June      ",
    " July      ", " August    ", " September ", " October   ", " November  ", " December  ",
};
const char* const kNoMonth = "           ";

// Offsets of the values inside a record cell.
constexpr int kAprOffset = 14, kBalanceOffset = 20, kPaymentOffset = 29;
constexpr int kPledgeWidth = 8;  // the pledge money field's digits
constexpr int kRightColumnShift = 39;  // from a left-column position to its right-column twin

void ShowKeyLine(bool second) {
  ShowStatusText(second ? kSecondKeyLine : kFirstKeyLine);
}

void Line(int column, int row, char piece) {
  tui::WriteAt(column, row, kLineColour, 0, std::string(1, piece));
}

// The same piece in both columns of the double divider.
void DividerPiece(int row, char piece) {
  tui::WriteAt(40, row, kLineColour, 0, std::string(2, piece));
}

// The two record columns, ruled off from each other by a double divider.
void DrawDivider() {
  DividerPiece(5, '\xC2');
  DividerPiece(6, '\xB3');
  DividerPiece(7, '\xC5');
  for (int row = 8; row <= 22; ++row) DividerPiece(row, '\xB3');
  DividerPiece(23, '\xC1');
}

// The plan screens and the plan file check keep the plan and the month in range; the panel
// still never reads past its tables should either slip through.
void DrawSettings(const Plan& plan) {
  tui::WriteAt(4, 4, kLabelColour, 0, "Plan ");
  tui::WriteAt(9, 4, kValueColour, 0,
               plan.LiquidationPlan == 2 ? " 2 Deferred  " : " 1 Immediate ");
  tui::WriteAt(26, 4, kLabelColour, 0, "Start Month ");
  const bool known_month = plan.StartMonth >= 1 && plan.StartMonth <= 12;
  tui::WriteAt(38, 4, kValueColour, 0, known_month ? kMonthNames[plan.StartMonth - 1] : kNoMonth);
  tui::WriteAt(49, 4, kLabelColour, 0, std::string(26, ' '));
  // The amount, framed by blanks, ends in column 77 whatever its length.
  const std::string pledge =
      " " + FigureInField(MoneyText(plan.PledgeMoney, 0, 2), kPledgeWidth) + " ";
  const int label_column = 65 - static_cast<int>(pledge.size());
  tui::WriteAt(label_column, 4, kLabelColour, 0, "Pledge Money");
  tui::WriteAt(label_column + 13, 4, kValueColour, 0, pledge);
}

void DrawHeadings() {
  for (int shift : {0, kRightColumnShift}) {
    tui::WriteAt(3 + shift, 6, kLabelColour, 0, "Creditor");
    tui::WriteAt(19 + shift, 6, kLabelColour, 0, "APR");
    tui::WriteAt(24 + shift, 6, kLabelColour, 0, "Balance");
    tui::WriteAt(33 + shift, 6, kLabelColour, 0, "Payment");
  }
}

// Right-aligned in its column, two decimals.
std::string Figure(Money value, int width) {
  return FigureInField(MoneyText(value, width, 2), width);
}

void DrawRecord(const Creditor& creditor, int record) {
  const RecordCell cell = RecordCellOf(record);
  // Names stored by the plan screens are 12 characters; a shorter one from a plan file is
  // padded so that it covers what the cell showed before.
  std::string name = creditor.CreditorName.Str();
  name.resize(12, ' ');
  tui::WriteAt(cell.column, cell.row, kValueColour, 0, name);
  tui::WriteAt(cell.column + kAprOffset, cell.row, kValueColour, 0, Figure(creditor.APR, 5));
  tui::WriteAt(cell.column + kBalanceOffset, cell.row, kValueColour, 0,
               Figure(creditor.Balance, 8));
  tui::WriteAt(cell.column + kPaymentOffset, cell.row, kValueColour, 0,
               Figure(creditor.MinimumPayment, 8));
}

// Shows again the key line the status line had, after a screen that changed the status line.
void ShowCurrentKeyLine(const ListViewState& state) { ShowKeyLine(!state.second_key_line_due); }

}  // namespace

// The window's top and bottom lines lie on the program frame's own lines; these pieces join
// them again to the frame's title boxes and sides, and rule off the panel and the headings.
void DrawListLines() {
  Line(2, 3, '\xC3');
  Line(20, 3, '\xC1');
  Line(61, 3, '\xC1');
  Line(79, 3, '\xB4');
  for (int row : {23, 5, 7}) {
    Line(2, row, '\xC3');
    Line(79, row, '\xB4');
  }
  const std::string rule(76, '\xC4');
  tui::WriteAt(3, 5, kLineColour, 0, rule);
  tui::WriteAt(3, 7, kLineColour, 0, rule);
}

RecordCell RecordCellOf(int record) {
  if (record % 2 == 1) return {3, (record + 1) / 2 + 7};
  return {3 + kRightColumnShift, record / 2 + 7};
}

void ShowDueKeyLine(ListViewState& state) {
  ShowKeyLine(state.second_key_line_due);
  state.second_key_line_due = !state.second_key_line_due;
}

void DrawPanel(const Plan& plan, const ListViewState& state) {
  ShowCurrentKeyLine(state);
  DrawListLines();
  DrawDivider();
  DrawSettings(plan);
  DrawHeadings();
}

void DrawRecords(const Plan& plan, const ListViewState& state) {
  ShowCurrentKeyLine(state);
  for (int record = 1; record <= plan.CreditorCount; ++record) {
    DrawRecord(plan.Creditors[record], record);
  }
}

void PaintFirstBar(int record) {
  const RecordCell cell = RecordCellOf(record);
  tui::PaintAttr(cell.column, cell.row, kBarForeground, kBarBackground, kRecordCellWidth);
}

void MoveBar(int from_record, int to_record) {
  const RecordCell from = RecordCellOf(from_record);
  const RecordCell to = RecordCellOf(to_record);
  if (tui::IsMonochrome()) {
    tui::PaintNormal(from.column, from.row, kRecordCellWidth);
    tui::PaintReverse(to.column, to.row, kRecordCellWidth);
  } else {
    tui::PaintAttr(from.column, from.row, kValueColour, 0, kRecordCellWidth);
    tui::PaintAttr(to.column, to.row, kBarForeground, kBarBackground, kRecordCellWidth);
  }
}
