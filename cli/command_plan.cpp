#include "cli/command_plan.h"

#include "engine/accelerated_plan.h"
#include "engine/normal_profile.h"
#include "files/plan_file.h"
#include "platform/file_problem.h"
#include "platform/platform.h"

namespace {

void ApplyOverrides(const PlanOverrides& overrides, Plan& plan) {
  if (overrides.strategy) plan.PayoffStrategy = *overrides.strategy;
  if (overrides.liquidation_plan) plan.LiquidationPlan = *overrides.liquidation_plan;
  if (overrides.start_month) plan.StartMonth = *overrides.start_month;
  if (overrides.pledge) plan.PledgeMoney = *overrides.pledge;
}

// The name as given, or, for a name without a directory, the file whose name differs from it
// only in case: the planner treats BUDGET.TQL and budget.tql as one plan file.
std::string FileToOpen(const std::string& file_name) {
  if (platform::TheFiles().FileExists(file_name) || file_name.find('/') != std::string::npos) {
    return file_name;
  }
  const std::string existing = FindExistingFile(file_name);
  return existing.empty() ? file_name : existing;
}

}  // namespace

bool LoadCommandPlan(const std::string& file_name, const PlanOverrides& overrides, Plan& plan,
                     std::string& error) {
  const std::string path = FileToOpen(file_name);
  int reason = platform::kIoOk;
  switch (LoadPlanFile(path, plan, &reason)) {
    case LoadResult::kLoaded:
      break;
    case LoadResult::kNotOpened:
    case LoadResult::kReadFailed:
      error = platform::FileProblemText(file_name, reason);
      return false;
    case LoadResult::kNotPlanFile:
      error = file_name + ": not a valid TQL data file";
      return false;
  }
  if (plan.CreditorCount == 0) {
    error = file_name + ": the plan has no creditors";
    return false;
  }
  ApplyOverrides(overrides, plan);
  return true;
}

void ComputeResults(Plan& plan, Results& results, Baseline baseline) {
  SilentProgress silent;
  ComputeNormalProfile(plan, results.Totals, silent, baseline);
  RunAcceleratedPlan(plan, results, silent);
}


Money ShownCents(Money value) { return RoundToCents(value) + 0.0; }  // -0.0 + 0.0 is +0.0

Money PaidFigure(Money value) { return value > 0 ? value : 0; }  // no -0.0 either
