#include "files/unsaved_changes.h"

#include "files/file_dialogs.h"
#include "files/plan_saving.h"
#include "plan/status_line.h"
#include "tui/keys.h"
#include "tui/message_box.h"

namespace {

constexpr const char* kQuestion = "Plan changed. Save it first? (Y)es (N)o (Esc) stay";

bool SavedThroughFileOptions(Plan& plan, PlanCheckpoint& checkpoint) {
  FileOptionsState state;
  state.colours = ChooseFileColours();
  SavePlan(state, plan, checkpoint);
  ClearStatusLine();  // the name dialog's prompt or a failure's reason
  return state.saved;
}

}  // namespace

bool MayLetPlanGo(Plan& plan, PlanCheckpoint& checkpoint) {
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
