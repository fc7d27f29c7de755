// The results window's contents: labels, figures, the "Computing" and "Sorting" notices and
// the key hint, and the painter that shows the engine's progress in them.
#pragma once

#include "engine/engine_progress.h"
#include "plan/plan.h"

// The two profile titles and their labels, every figure at 0 except the accelerated ones.
void DrawResultsLabels();
void ComputingNotice();
void SortingNotice();
// The accelerated figures, or " Undetermined" in their place; the savings are undetermined
// too when minimum payments only are, as they are the difference of the two profiles' totals.
void ShowAcceleratedFigures(const ProfileTotals& totals, bool undetermined);
void ShowKeyHint();

// Shows the normal totals creditor by creditor and switches the notices as the engine goes.
class ResultsProgress final : public EngineProgress {
 public:
  void NormalCreditorDone(const ProfileTotals& totals) override;
  void SortingStarts() override;
  void SimulationStarts() override;
};
