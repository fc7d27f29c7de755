/*
 * Puts back, in one call, the start-of-run value of each module's remembered state, from the text
 * window and memory budget to the plan, its results and the saved frame.
 */
#include "shell/program_state.h"

#include "help/help.h"
#include "plan/plan.h"
#include "plan/status_line.h"
#include "platform/machines/memory.h"
#include "platform/terminal/text_window.h"
#include "shell/frame.h"
#include "shell/main_menu.h"
#include "tui/field_editing.h"
#include "tui/idle.h"

void ResetProgramState() {
  platform::ResetTextWindow();
  platform::SetMemoryBudget(platform::kDefaultMemoryBudget);
  tui::ResetIdleState();
  tui::SetFieldHelp(nullptr);
  ResetHelpState();
  TheHeldPlan() = HeldPlan{};
  ThePlanCheckpoint() = PlanCheckpoint{};
  ResetStatusLineState();
  TheResults() = Results{};
  ForgetProgramFrame();
  LastMenuItem = 1;
}
