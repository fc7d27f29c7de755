#include "payoff_screens/results_screen.h"

#include <optional>

#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"
#include "payoff_screens/payoff_dates_window.h"
#include "payoff_screens/results_figures.h"
#include "payoff_screens/results_window.h"
#include "payoff_screens/strategies_window.h"
#include "report_screens/reports.h"
#include "plan/plan.h"
#include "tui/screen.h"

namespace {

// A `.TQL` plan computed on its own record: the run leaves the table in priority order, which
// the plan keeps.
class TqlResults final : public PlanResults {
 public:
  TqlResults(Plan& plan, Results& results) : plan_(plan), results_(results) {}

  bool Empty() const override { return plan_.CreditorCount == 0; }

  // Both profiles from the plan as it stands, shown as the engine works them out.
  void ComputeAndShow() override {
    DrawResultsLabels();
    ComputingNotice();
    tui::ShowScreen();
    ResultsProgress progress;
    ComputeNormalProfile(plan_, results_.Totals, progress);
    const bool undetermined = RunAcceleratedPlan(plan_, results_, progress);
    ShowAcceleratedFigures(results_.Totals, undetermined);
  }

  bool ChooseStrategy() override {
    const std::optional<uint8_t> chosen = ChooseFromStrategiesSideBySide(plan_);
    if (!chosen || *chosen == plan_.PayoffStrategy) return false;
    plan_.PayoffStrategy = *chosen;
    return true;
  }

  void ShowPayoffDates() override { ::ShowPayoffDates(plan_); }

  void ShowReports(uint8_t selection, ReportStore& store) override {
    ::ShowReports(plan_, results_, selection, store);
  }

 private:
  Plan& plan_;
  Results& results_;
};

}  // namespace

void ShowResults(Plan& plan, Results& results) {
  TqlResults tql(plan, results);
  ShowResultsScreen(tql);
}
