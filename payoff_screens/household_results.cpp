#include "payoff_screens/household_results.h"

#include <optional>
#include <string>
#include <string_view>

#include "answers/plan_calendar.h"
#include "answers/plan_results.h"
#include "answers/strategy_names.h"
#include "payoff_screens/payoff_dates_window.h"
#include "payoff_screens/results_figures.h"
#include "payoff_screens/results_window.h"
#include "payoff_screens/strategies_window.h"
#include "plan/held_plan.h"
#include "plan/payoff_run.h"
#include "report_screens/reports.h"
#include "tui/screen.h"

namespace {

// Under the savings, each on a line of its own: what the plan does, and when it ends.
constexpr int kStrategyRow = 20;
constexpr int kDebtFreeRow = 21;
constexpr int kLabelColumn = 20;
constexpr int kLineWidth = 48;  // to the window's right edge
constexpr int kLabelColour = 2, kFigureColour = 3, kBlack = 0;

void ShowPlanLine(int row, std::string_view label, const std::string& value) {
  tui::WriteAt(kLabelColumn, row, kLabelColour, kBlack, label);
  std::string shown = value;
  shown.resize(kLineWidth - label.size(), ' ');  // over a longer name shown before
  tui::WriteAt(kLabelColumn + static_cast<int>(label.size()), row, kFigureColour, kBlack, shown);
}

// The totals as the commands show them: the interest is money paid less the debts, never below
// zero, and what the sums' last bits leave of a zero is no "-0.00".
ProfileTotals AsTheCommandsShowThem(ProfileTotals totals) {
  totals.NormalInterest = PaidFigure(totals.NormalInterest);
  totals.AcceleratedInterest = PaidFigure(totals.AcceleratedInterest);
  totals.TotalSavings = ShownCents(totals.TotalSavings);
  return totals;
}

// A household plan computed as every command computes it, on a copy: the run sorts the copy's
// debts into priority order while the plan keeps the order it is saved in.
class HouseholdResults final : public PlanResults {
 public:
  explicit HouseholdResults(DebtPlan& plan) : plan_(plan) {}

  bool Empty() const override { return plan_.debts.empty(); }

  void ComputeAndShow() override {
    const ResultsFigures figures(kHouseholdFigureWidth);
    figures.DrawLabels();
    figures.ComputingNotice();
    tui::ShowScreen();
    ordered_ = plan_;
    ComputeResults(ordered_, run_);
    const ProfileTotals shown = AsTheCommandsShowThem(run_.totals);
    figures.ShowNormal(shown);
    figures.ShowAccelerated(shown, run_.undetermined);
    ShowPlanLine(kStrategyRow, "Strategy: ", StrategyNameOf(plan_.strategy));
    ShowPlanLine(kDebtFreeRow, "Debt free: ", DebtFreeText());
  }

  bool ChooseStrategy() override {
    const std::optional<PayoffOrder> chosen =
        ChooseFromStrategiesSideBySide(plan_, Calendar(), PlanKind::kHousehold);
    if (!chosen || *chosen == plan_.strategy) return false;
    plan_.strategy = *chosen;
    return true;
  }

  void ShowPayoffDates() override { ::ShowPayoffDates(plan_, Calendar()); }

  void ShowReports(uint8_t selection, ReportStore& store) override {
    ::ShowReports(ordered_, run_, selection, store);
  }

 private:
  PlanCalendar Calendar() const { return PlanCalendar{plan_.first_year}; }

  std::string DebtFreeText() const {
    if (run_.undetermined) return "Undetermined";
    const int months = static_cast<int>(run_.totals.AcceleratedMonths);
    return Calendar().ShortName(DebtFreeMonth(run_.first_month, months));
  }

  DebtPlan& plan_;
  DebtPlan ordered_;  // the plan in the priority order of the last run, as the reports read it
  PayoffRun run_;
};

}  // namespace

void ShowHouseholdResults(DebtPlan& plan) {
  HouseholdResults household(plan);
  ShowResultsScreen(household);
}
