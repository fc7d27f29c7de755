/*
 * Paints the results window's two financial profiles: labels in one column, figures right-aligned
 * in fields of the width a ResultsFigures is built with, and notices in the accelerated rows while
 * the engine works. DrawLabels lays out titles, labels and zeros; ShowNormal fills the normal
 * profile and the accelerated debts; ShowAccelerated fills the rest and the savings. The Computing
 * and Sorting notices overwrite the three accelerated figure fields in between. The free functions
 * and ResultsProgress each build a fresh ResultsFigures of kTqlFigureWidth, since the object holds
 * nothing but the width.
 */
#include "payoff_screens/results_figures.h"

#include <string>

#include "plan/money.h"
#include "engine/normal_profile.h"
#include "engine/savings_verdict.h"
#include "plan/status_line.h"
#include "platform/text/real_text.h"
#include "tui/screen.h"

namespace {

// Colour numbers as tui::WriteAt takes them. The labels start at column 20 and the figures at 49,
// so a label has 29 columns; every dotted label is exactly 29 characters long.
constexpr int kBlack = 0;
constexpr int kTitleForeground = 15;
constexpr int kTitleBackground = 4;
constexpr int kLabelColour = 2;
constexpr int kFigureColour = 3;
constexpr int kNoticeColour = 14;
constexpr int kLabelColumn = 20;
constexpr int kFigureColumn = 49;

// Rows of the window.
constexpr int kNormalTitleRow = 4;
// Each profile has a title row, a blank row and four figure rows; the savings sit two rows under
// the accelerated block.
constexpr int kNormalDebtsRow = 6;
constexpr int kNormalInterestRow = 7;
constexpr int kNormalPaidRow = 8;
constexpr int kNormalMonthsRow = 9;
constexpr int kAcceleratedTitleRow = 11;
constexpr int kAcceleratedDebtsRow = 13;
constexpr int kAcceleratedInterestRow = 14;
constexpr int kAcceleratedPaidRow = 15;
constexpr int kAcceleratedMonthsRow = 16;
constexpr int kSavingsRow = 18;

constexpr std::string_view kDebtsLabel = "Total outstanding debts......";
constexpr std::string_view kInterestLabel = "Total interest paid..........";
constexpr std::string_view kPaidLabel = "Total money paid.............";
constexpr std::string_view kMonthsLabel = "Number of months required";
constexpr std::string_view kSavingsLabel = "Total savings realized.......";
constexpr std::string_view kUndetermined = "Undetermined";

void Label(int row, std::string_view text) {
  tui::WriteAt(kLabelColumn, row, kLabelColour, kBlack, text);
}

// A figure's text right-aligned in a field `width` wide, asterisks when it does not fit.
std::string InField(const std::string& text, int width) {
  // Padding to `width` first means every field covers its whole width, so a shorter figure fully
  // overwrites a longer one written there before.
  return FigureInField(platform::RightAligned(text, width), width);
}

}  // namespace

void ResultsFigures::ShowText(int row, std::string_view text) const {
  // Every figure, "Undetermined" and notice passes through the same width_, which is why each
  // later write cleanly replaces the earlier text in a field.
  tui::WriteAt(kFigureColumn, row, kFigureColour, kBlack, InField(std::string(text), width_));
}

void ResultsFigures::ShowAmount(int row, Money value) const {
  ShowText(row, FormatAmount(value));
}

void ResultsFigures::ShowMonths(int row, Money value) const {
  // A month count travels as Money but is formatted by FormatMonths, not as an amount.
  ShowText(row, FormatMonths(value));
}

// Both notices fill the figure column of the rows the accelerated plan is about to fill.
void ResultsFigures::Notice(std::string_view status_text, std::string_view word) const {
  // The words stay until ShowAccelerated writes over the same three fields; a later notice simply
  // replaces an earlier one.
  ShowStatusText(status_text);
  for (int row : {kAcceleratedInterestRow, kAcceleratedPaidRow, kAcceleratedMonthsRow}) {
    tui::WriteAt(kFigureColumn, row, kNoticeColour, kBlack, InField(std::string(word), width_));
  }
}

void ResultsFigures::DrawLabels() const {
  tui::WriteCentred(kNormalTitleRow, kTitleForeground, kTitleBackground,
                    " Normal Financial Profile ");
  Label(kNormalDebtsRow, kDebtsLabel);
  // These zeros remain until ShowNormal overwrites them; the accelerated interest, paid and months
  // fields are left empty for the notices.
  ShowAmount(kNormalDebtsRow, 0);
  Label(kNormalInterestRow, kInterestLabel);
  ShowAmount(kNormalInterestRow, 0);
  Label(kNormalPaidRow, kPaidLabel);
  ShowAmount(kNormalPaidRow, 0);
  Label(kNormalMonthsRow, kMonthsLabel);
  ShowMonths(kNormalMonthsRow, 0);

  tui::WriteCentred(kAcceleratedTitleRow, kTitleForeground, kTitleBackground,
                    " Accelerated Financial Profile ");
  Label(kAcceleratedDebtsRow, kDebtsLabel);
  ShowAmount(kAcceleratedDebtsRow, 0);
  Label(kAcceleratedInterestRow, kInterestLabel);
  Label(kAcceleratedPaidRow, kPaidLabel);
  Label(kAcceleratedMonthsRow, kMonthsLabel);
  Label(kSavingsRow, kSavingsLabel);
}

void ResultsFigures::ComputingNotice() const {
  Notice("Computing... Please stand by...", "Computing");
}

void ResultsFigures::SortingNotice() const { Notice("  Sorting... Please stand by...", "Sorting"); }

void ResultsFigures::ShowNormal(const ProfileTotals& totals) const {
  ShowAmount(kNormalDebtsRow, totals.TotalDebts);
  // Only the three normal figures become "Undetermined"; the total debts above them are shown
  // either way.
  if (NormalProfileUndetermined(totals)) {
    for (int row : {kNormalInterestRow, kNormalPaidRow, kNormalMonthsRow}) {
      ShowText(row, kUndetermined);
    }
  } else {
    ShowAmount(kNormalInterestRow, totals.NormalInterest);
    ShowAmount(kNormalPaidRow, totals.NormalPaid);
    ShowMonths(kNormalMonthsRow, totals.NormalMonths);
  }
  // The accelerated profile starts from the same debts.
  ShowAmount(kAcceleratedDebtsRow, totals.TotalDebts);
}

void ResultsFigures::ShowAccelerated(const ProfileTotals& totals, bool undetermined) const {
  if (undetermined) {
    for (int row : {kAcceleratedInterestRow, kAcceleratedPaidRow, kAcceleratedMonthsRow}) {
      ShowText(row, kUndetermined);
    }
  } else {
    ShowAmount(kAcceleratedInterestRow, totals.AcceleratedInterest);
    ShowAmount(kAcceleratedPaidRow, totals.AcceleratedPaid);
    ShowMonths(kAcceleratedMonthsRow, totals.AcceleratedMonths);
  }
  // SavingsUndetermined decides from the totals and the accelerated flag together, so the savings
  // row can differ from the accelerated rows.
  if (SavingsUndetermined(totals, undetermined)) {
    ShowText(kSavingsRow, kUndetermined);
  } else {
    ShowAmount(kSavingsRow, totals.TotalSavings);
  }
}

// Each call builds a throwaway ResultsFigures; nothing but the width carries over, so the calls
// may come in any order once the window is open.
void DrawResultsLabels() { ResultsFigures(kTqlFigureWidth).DrawLabels(); }

void ComputingNotice() { ResultsFigures(kTqlFigureWidth).ComputingNotice(); }

void SortingNotice() { ResultsFigures(kTqlFigureWidth).SortingNotice(); }

void ShowAcceleratedFigures(const ProfileTotals& totals, bool undetermined) {
  ResultsFigures(kTqlFigureWidth).ShowAccelerated(totals, undetermined);
}

void ShowKeyHint() {
  ShowStatusText("<F1> Help   <F7> All   <F8> Pmt   <F9> Bal   <F10> Pri   <ESC> When done");
}

// Called as the normal profile grows, so the whole normal block and the accelerated debts are
// repainted with the running totals each time.
void ResultsProgress::NormalCreditorDone(const ProfileTotals& totals) {
  ResultsFigures(kTqlFigureWidth).ShowNormal(totals);
}

// Sorting and simulating each overwrite the accelerated fields with their own notice.
void ResultsProgress::SortingStarts() { SortingNotice(); }

void ResultsProgress::SimulationStarts() { ComputingNotice(); }
