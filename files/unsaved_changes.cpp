#include "files/unsaved_changes.h"

#include "files/file_dialogs.h"
#include "files/household_saving.h"
#include "files/plan_saving.h"
#include "plan/status_line.h"
#include "tui/keys.h"
#include "tui/message_box.h"

namespace {

constexpr const char* kQuestion = "Plan changed. Save it first? (Y)es (N)o (Esc) stay";

// A plan is saved as the kind of file it came from.
bool SavedThroughFileOptions(HeldPlan& plan, PlanCheckpoint& checkpoint) {
  FileOptionsState state;
  state.colours = ChooseFileColours();
  if (plan.IsHousehold()) {
    SaveHouseholdPlan(state, plan, checkpoint);
  } else {
    SavePlan(state, plan.tql, checkpoint);
  }
  ClearStatusLine();  // the name dialog's prompt or a failure's reason
  return state.saved;
}

}  // namespace

bool MayLetPlanGo(HeldPlan& plan, PlanCheckpoint& checkpoint) {
  if (!checkpoint.ChangedIn(plan)) return true;
  const char answers[] = {'Y', 'y', 'N', 'n', static_cast<char>(keys::kEsc), '\0'};
  switch (tui::AskInMessageBox(kQuestion, answers)) {
    case 'N':
    case 'n': return true;
    case 'Y':
    case 'y': return SavedThroughFileOptions(plan, checkpoint);
    default: return false;
  }
}
