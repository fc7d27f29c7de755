#include "shell/planner.h"

#include "help/help.h"
#include "platform/terminal/text_window.h"
#include "shell/frame.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"
#include "shell/shared_plan.h"
#include "plan/new_plan.h"
#include "title/title_animation.h"
#include "tui/field_editing.h"
#include "tui/idle.h"
#include "tui/screen.h"

int RunPlanner() {
  // Taken before any start-up can change it: the exit clears the screen in this colour.
  const uint8_t start_attribute = platform::TextAttr();
  ResetProgramState();

  // Module start-ups, in the order the modules depend on each other. The printer's came first,
  // in main before the terminal was taken, since it may stop the planner.
  tui::KeyboardModuleStartup();
  TitleAnimation();
  HelpModuleStartup();
  tui::SetFieldHelp(ShowFieldHelp);

  tui::CursorHide();
  platform::SetTextWindow(1, 1, 80, 25);
  DrawProgramFrame(1);
  ResetPlan(ThePlan());
  ThePlanCheckpoint().Take(ThePlan());
  MainMenu();

  RemoveProgramFrame();
  platform::SetTextAttr(start_attribute);
  platform::SetTextWindow(1, 1, 80, 25);
  platform::ClearTextWindow();
  tui::CursorNormal();
  return 0;
}
