// The results window's contents: labels, figures, the "Computing" and "Sorting" notices and
// the key hint, and the painter that shows the engine's progress in them.
#pragma once

#include <string_view>

#include "engine/engine_progress.h"
#include "plan/plan.h"

// The figure fields of a `.TQL` plan, and of a household plan, whose totals reach hundreds of
// billions (a hundred debts of up to 9,999,999.99 paid for up to 999 months) and whose savings
// can fall as far below zero.
constexpr int kTqlFigureWidth = 13;
constexpr int kHouseholdFigureWidth = 16;

// The window's figures in fields of one width; every text right-aligned in its field.
class ResultsFigures {
 public:
  explicit ResultsFigures(int figure_width) : width_(figure_width) {}

  // The two profile titles and their labels, every figure at 0 except the accelerated ones.
  void DrawLabels() const;
  void ComputingNotice() const;
  void SortingNotice() const;
  // The normal totals, and the total debts the accelerated profile starts from.
  void ShowNormal(const ProfileTotals& totals) const;
  // The accelerated figures, or "Undetermined" in their place; the savings are undetermined
  // too when minimum payments only are, as they are the difference of the two profiles' totals.
  void ShowAccelerated(const ProfileTotals& totals, bool undetermined) const;

 private:
  void Notice(std::string_view status_text, std::string_view word) const;
  void ShowText(int row, std::string_view text) const;
  void ShowAmount(int row, Money value) const;
  void ShowMonths(int row, Money value) const;

  int width_;
};

// A `.TQL` plan's window.
void DrawResultsLabels();
void ComputingNotice();
void SortingNotice();
void ShowAcceleratedFigures(const ProfileTotals& totals, bool undetermined);
void ShowKeyHint();

// Shows the normal totals creditor by creditor and switches the notices as the engine goes.
class ResultsProgress final : public EngineProgress {
 public:
  void NormalCreditorDone(const ProfileTotals& totals) override;
  void SortingStarts() override;
  void SimulationStarts() override;
};
