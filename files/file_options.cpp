#include "files/file_options.h"

#include <string>

#include "files/file_dialogs.h"
#include "files/file_failure.h"
#include "files/file_name_rules.h"
#include "files/file_picker.h"
#include "files/plan_file.h"
#include "files/plan_saving.h"
#include "files/unsaved_changes.h"
#include "help/help.h"
#include "plan/status_line.h"
#include "plan/new_plan.h"
#include "plan/plan.h"
#include "platform/platform.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kLeft = 18, kRight = 62, kRow = 5;
constexpr const char* kMenuLine = " File Options  (S)ave  (L)oad  (N)ew   <Esc> ";
constexpr const char* kMenuStatus = "<F1> Help   (S) Save   (L) Load   (N) New   <ESC> Abandon";

FileChoice MenuChoice() {
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == 0 && scan == keys::kF1) {
      ShowHelp(HelpTopic::kFileOptions);
      continue;
    }
    switch (character) {
      case keys::kEsc: return FileChoice::kAbandon;
      case 'S': case 's': return FileChoice::kSave;
      case 'L': case 'l': return FileChoice::kLoad;
      case 'N': case 'n': return FileChoice::kNew;
      default: break;
    }
  }
}

// A file that cannot be opened changes nothing and opens no box; its reason is left on the
// status line for the main menu.
void LoadPlan(FileOptionsState& state, Plan& plan, PlanCheckpoint& checkpoint) {
  if (!MayLetPlanGo(plan, checkpoint)) return;
  std::string name = PickFile("*" + std::string(kPlanFileExtension));
  name.erase(name.find_last_not_of(' ') + 1);
  if (name.empty()) return;
  int reason = platform::kIoOk;
  tui::ShowScreen();
  switch (LoadPlanFile(name, plan, &reason)) {
    case LoadResult::kNotOpened:
      state.failure = CannotReadText(name, reason);
      return;
    case LoadResult::kLoaded:
      plan.CurrentFileName = BaseName(name);
      checkpoint.Take(plan);
      break;
    case LoadResult::kNotPlanFile: FileMessage(state, FileMessageKind::kNotPlanFile); break;
    case LoadResult::kReadFailed: FileMessage(state, FileMessageKind::kReadError); break;
  }
  ShowFileName(plan);
}

// A changed plan is given up only when the user says so.
void NewPlan(Plan& plan, PlanCheckpoint& checkpoint) {
  if (!MayLetPlanGo(plan, checkpoint)) return;
  ResetPlan(plan);
  checkpoint.Take(plan);
}

}  // namespace

void FileOptions(Plan& plan, PlanCheckpoint& checkpoint) {
  FileOptionsState state;
  state.colours = ChooseFileColours();
  const FileColours& c = state.colours;
  tui::CursorHide();
  tui::SavedWindow window;
  tui::OpenShadowWindow(window, 1, kLeft, kRow, kRight, kRow, c.frame_foreground,
                        c.frame_background, c.frame_foreground, c.frame_background, "");
  ShowStatusText(kMenuStatus);
  tui::WriteAt(kLeft, kRow, c.text_foreground, c.text_background, kMenuLine);
  for (int column : {34, 42, 50}) tui::PaintAttr(column, kRow, c.hot_foreground, c.hot_background, 1);
  tui::PaintAttr(58, kRow, c.hot_foreground, c.hot_background, 3);

  state.choice = MenuChoice();
  tui::CloseWindow(window);
  switch (state.choice) {
    case FileChoice::kSave: SavePlan(state, plan, checkpoint); break;
    case FileChoice::kLoad: LoadPlan(state, plan, checkpoint); break;
    case FileChoice::kNew: NewPlan(plan, checkpoint); break;
    case FileChoice::kAbandon: break;
  }
  ClearStatusLine();
  if (state.choice == FileChoice::kLoad && !state.failure.empty()) {
    ShowStatusNotice(state.failure);
  }
  tui::CursorHide();
}
