/*
 * Runs File Options' save of a `.TQL` plan. SavePlan loops over the name dialog and the write
 * until the plan is saved or abandoned. SaveUnderTypedName adds the extension, asks before
 * replacing an existing file and turns each SaveResult into the dialog state. Only a successful
 * save records the name and takes the checkpoint.
 */
#include "files/plan_saving.h"

#include <string>

#include "files/file_failure.h"
#include "files/file_name_rules.h"
#include "files/plan_file.h"
#include "plan/status_line.h"
#include "platform/platform.h"
#include "tui/screen.h"

namespace {

// Writes the record under the typed name, asking before it replaces a file of that name.
void SaveUnderTypedName(FileOptionsState& state, Plan& plan) {
  // state.name is held without the extension, which is why CurrentFileName gets it bare.
  const std::string full_name = state.name + std::string(kPlanFileExtension);
  const std::string existing = FindExistingFile(full_name);
  // Only an existing file brings the question; a new name goes ahead with the choice as it came.
  if (!existing.empty()) ConfirmOverwrite(state);
  if (state.choice != FileChoice::kSave) return;
  int reason = platform::kIoOk;
  tui::ShowScreen();
  // Writing under the spelling found on disk replaces a file whose name differs only in case
  // rather than making a second one.
  switch (SavePlanFile(existing.empty() ? full_name : existing, plan, &reason)) {
    case SaveResult::kSaved:
      state.saved = true;
      plan.CurrentFileName = state.name;
      break;
    case SaveResult::kNotCreated:  // the name is asked again, with the reason beneath it
      // Returning before ShowFileName leaves `saved` false, so the loop asks for the name again.
      state.failure = CannotWriteText(full_name, reason);
      return;
    case SaveResult::kWriteFailed: FileMessage(state, FileMessageKind::kWriteError); break;
  }
  ShowFileName(plan);
}

}  // namespace

void SavePlan(FileOptionsState& state, Plan& plan, PlanCheckpoint& checkpoint) {
  state.saved = false;
  do {
    if (plan.CreditorCount == 0) {
      FileMessage(state, FileMessageKind::kNothingToSave);
    } else {
      AskFileName(state, plan);
    }
    if (state.choice == FileChoice::kSave) SaveUnderTypedName(state, plan);
  } while (!state.saved && state.choice != FileChoice::kAbandon);
  if (state.saved) checkpoint.Take(plan);
}
