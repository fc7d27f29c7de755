/*
 * Loads the plan a command works on, choosing the reader by the file name: names that
 * IsTomlPlanName accepts go to the TOML reader, and every other name goes to the planner's `.TQL`
 * loader. Both paths put the command line's overrides in place of the file's settings and refuse a
 * custom order that the plan cannot supply. The `.TQL` path also refuses an empty creditor table
 * and a pledge above kMaxAmount before it turns the record into a DebtPlan for a chosen first
 * year.
 */
#include "cli/command_plan.h"

#include <algorithm>

#include "answers/strategy_names.h"
#include "cli/plan_file_names.h"
#include "files/plan_file.h"
#include "files/toml_plan_file.h"
#include "plan/plan_start.h"
#include "plan/tql_conversion.h"
#include "platform/files/file_problem.h"
#include "platform/platform.h"
#include "reports/report_date.h"

namespace {

constexpr const char* kNoCustomOrder =
    ": --strategy custom needs a plan file that gives every debt its order";

// Only the overrides that were given replace fields. The `.TQL` record takes the strategy as its
// raw byte and the start month without a year; the year reaches DebtPlanOf later.
void ApplyOverrides(const PlanOverrides& overrides, Plan& plan) {
  if (overrides.strategy) plan.PayoffStrategy = static_cast<uint8_t>(*overrides.strategy);
  if (overrides.liquidation_plan) plan.LiquidationPlan = *overrides.liquidation_plan;
  if (overrides.start_month) plan.StartMonth = *overrides.start_month;
  if (overrides.pledge) plan.PledgeMoney = *overrides.pledge;
}

void ApplyOverrides(const PlanOverrides& overrides, DebtPlan& plan) {
  if (overrides.strategy) plan.strategy = *overrides.strategy;
  if (overrides.liquidation_plan) plan.liquidation_plan = *overrides.liquidation_plan;
  // A new start month stays in the plan's own year unless a year is given.
  if (overrides.start_month) {
    MoveStart(plan, overrides.start_year.value_or(plan.first_year), *overrides.start_month);
  }
  if (overrides.pledge) plan.pledge = *overrides.pledge;
}

// The name as given, or, for a name without a directory, the file whose name differs from it
// only in case: the planner treats BUDGET.TQL and budget.tql as one plan file.
std::string FileToOpen(const std::string& file_name) {
  // A name that exists as given, or that contains a slash, is opened unchanged. Only a bare name
  // is searched for a match differing in case. When there is no match, the name as given goes on
  // to fail in the loader with its own message.
  if (platform::TheFiles().FileExists(file_name) || file_name.find('/') != std::string::npos) {
    return file_name;
  }
  const std::string existing = FindExistingFile(file_name);
  return existing.empty() ? file_name : existing;
}

bool LoadTqlPlan(const std::string& file_name, const PlanOverrides& overrides, DebtPlan& debts,
                 std::string& error) {
  const std::string path = FileToOpen(file_name);
  Plan plan;
  int reason = platform::kIoOk;
  switch (LoadPlanFile(path, plan, &reason)) {
    case LoadResult::kLoaded:
      break;
    case LoadResult::kNotOpened:
    case LoadResult::kReadFailed:
      // The message names the file as the user typed it, not the case-matched path that was
      // opened.
      error = platform::ShownName(platform::FileProblemText(file_name, reason));
      return false;
    case LoadResult::kNotPlanFile:
      error = platform::ShownName(file_name + ": not a valid TQL data file");
      return false;
  }
  if (plan.CreditorCount == 0) {
    error = platform::ShownName(file_name + ": the plan has no creditors");
    return false;
  }
  // The `.TQL` record has no per-debt order to use, so a custom strategy is refused before any
  // override is applied.
  if (overrides.strategy == PayoffOrder::kCustom) {
    error = platform::ShownName(file_name + kNoCustomOrder);
    return false;
  }
  // An empty optional never compares greater, so only a pledge given on the command line is
  // checked here.
  if (overrides.pledge > kMaxAmount) {
    error = platform::ShownName(file_name + ": a .TQL plan takes a pledge of at most 99999.99");
    return false;
  }
  ApplyOverrides(overrides, plan);
  // Without `--start-month YYYY-MM` the year comes from today's clock and the start month. That
  // start month may already be overridden, so ApplyOverrides must run first.
  const int year = overrides.start_year.value_or(
      FirstReportYear(platform::TheClock().Now(), plan.StartMonth));
  debts = DebtPlanOf(plan, year);
  return true;
}

}  // namespace

bool LoadCommandPlan(const std::string& file_name, const PlanOverrides& overrides,
                     DebtPlan& plan, std::string& error) {
  if (!IsTomlPlanName(file_name)) return LoadTqlPlan(file_name, overrides, plan, error);
  if (!LoadTomlPlanFile(file_name, plan, error)) return false;
  ApplyOverrides(overrides, plan);
  // This check runs after the overrides, so both a file's own custom strategy and `--strategy
  // custom` are tested against the debts' orders.
  if (plan.strategy == PayoffOrder::kCustom && !GivesCustomOrder(plan)) {
    error = platform::ShownName(file_name + kNoCustomOrder);
    return false;
  }
  return true;
}
