#include "files/household_saving.h"

#include <string>

#include "files/file_failure.h"
#include "files/household_dialogs.h"
#include "files/household_file.h"
#include "files/plan_file.h"
#include "files/toml_plan_file.h"
#include "plan/status_line.h"
#include "platform/platform.h"
#include "tui/message_box.h"
#include "tui/screen.h"

namespace {

// What keeps the plan from being written as a file that reads back the same (two debts of one
// name, a payment that only covers the interest): said before anything is written. Its amounts
// are first made what the file will hold.
bool MayBeWritten(DebtPlan& plan) {
  NarrowToStoredForm(plan);
  const std::string problem = TomlPlanProblem(plan);
  if (problem.empty()) return true;
  ShowPlanFileRefusal("Cannot save as a household plan: " + problem);
  return false;
}

// Writes the plan under the chosen name, asking before it replaces another file of that name.
void SaveUnder(FileOptionsState& state, const std::string& file_name, HouseholdPlan& household) {
  // Only the file the plan was read from or last written to is replaced without a question.
  const std::string existing = FindExistingFile(file_name);
  const bool its_own_file = existing == household.file_name && !household.file_text.empty();
  if (!existing.empty() && !its_own_file) {
    state.name = file_name;
    ConfirmOverwrite(state);
    if (state.choice != FileChoice::kSave) return;
  }
  const std::string target = existing.empty() ? file_name : existing;
  int reason = platform::kIoOk;
  tui::ShowScreen();
  switch (SaveHouseholdFile(target, household, reason)) {
    case HouseholdSaveResult::kSaved: state.saved = true; break;
    case HouseholdSaveResult::kNotCreated: state.failure = CannotWriteText(target, reason); return;
    case HouseholdSaveResult::kWriteFailed: FileMessage(state, FileMessageKind::kWriteError); break;
  }
  ShowFileName(household.file_name);
}

void SaveWithName(FileOptionsState& state, HeldPlan& plan, PlanCheckpoint& checkpoint,
                  std::string offered) {
  HouseholdPlan& household = plan.household;
  state.saved = false;
  do {
    state.choice = FileChoice::kSave;
    std::string file_name;
    if (!AskHouseholdFileName(state, offered, file_name)) break;
    offered = file_name;
    SaveUnder(state, file_name, household);
  } while (!state.saved && state.choice != FileChoice::kAbandon);
  if (state.saved) checkpoint.Take(plan);
  ClearStatusLine();
}

void SaveHeldHouseholdPlan(FileOptionsState& state, HeldPlan& plan, PlanCheckpoint& checkpoint,
                           const std::string& offered) {
  if (plan.Empty()) {
    FileMessage(state, FileMessageKind::kNothingToSave);
    return;
  }
  if (MayBeWritten(plan.household.plan)) SaveWithName(state, plan, checkpoint, offered);
}

}  // namespace

void SaveHouseholdPlan(FileOptionsState& state, HeldPlan& plan, PlanCheckpoint& checkpoint) {
  SaveHeldHouseholdPlan(state, plan, checkpoint, plan.household.file_name);
}

void SaveAsHouseholdPlan(FileOptionsState& state, HeldPlan& plan, PlanCheckpoint& checkpoint) {
  if (plan.IsHousehold()) {
    SaveHeldHouseholdPlan(state, plan, checkpoint, "");
    return;
  }
  const platform::DateTime today = platform::TheClock().Now();
  HeldPlan converted;
  converted.kind = PlanKind::kHousehold;
  converted.household = HouseholdPlanOf(plan.tql, today.year, today.month);
  if (converted.Empty()) {
    // Nothing to keep the `.TQL` plan's six years for: a new household plan's full length.
    converted.household.plan.months = kMaxPlanMonths;
    std::string file_name;
    if (!AskHouseholdFileName(state, "", file_name)) return;
    converted.household.file_name = file_name;
    plan = std::move(converted);
    checkpoint.Take(plan);  // nothing typed yet that a question could save
    ShowFileName(plan.household.file_name);
    return;
  }
  if (!MayBeWritten(converted.household.plan)) return;
  HeldPlan before = plan;
  plan = std::move(converted);
  SaveWithName(state, plan, checkpoint, "");
  // Given up: the plan stays the `.TQL` plan it was.
  if (!state.saved) plan = std::move(before);
}
