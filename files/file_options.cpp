#include "files/file_options.h"

#include <string>

#include "files/file_dialogs.h"
#include "files/file_failure.h"
#include "files/file_name_rules.h"
#include "files/file_picker.h"
#include "files/plan_file.h"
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

// Writes the record under the typed name, asking before it replaces a file of that name.
void SaveUnderTypedName(FileOptionsState& state, Plan& plan) {
  const std::string full_name = state.name + std::string(kPlanFileExtension);
  const std::string existing = FindExistingFile(full_name);
  if (!existing.empty()) ConfirmOverwrite(state);
  if (state.choice != FileChoice::kSave) return;
  int reason = platform::kIoOk;
  switch (SavePlanFile(existing.empty() ? full_name : existing, plan, &reason)) {
    case SaveResult::kSaved:
      state.saved = true;
      plan.CurrentFileName = state.name;
      break;
    case SaveResult::kNotCreated:  // the name is asked again, with the reason beneath it
      state.failure = CannotWriteText(full_name, reason);
      return;
    case SaveResult::kWriteFailed: FileMessage(state, FileMessageKind::kWriteError); break;
  }
  ShowFileName(plan);
}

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

void SavePlan(FileOptionsState& state, Plan& plan) {
  state.saved = false;
  do {
    if (plan.CreditorCount == 0) {
      FileMessage(state, FileMessageKind::kNothingToSave);
    } else {
      AskFileName(state, plan);
    }
    if (state.choice == FileChoice::kSave) SaveUnderTypedName(state, plan);
  } while (!state.saved && state.choice != FileChoice::kAbandon);
}

// A file that cannot be opened changes nothing and opens no box; its reason is left on the
// status line for the main menu.
void LoadPlan(FileOptionsState& state, Plan& plan) {
  std::string name = PickFile("*" + std::string(kPlanFileExtension));
  name.erase(name.find_last_not_of(' ') + 1);
  if (name.empty()) return;
  int reason = platform::kIoOk;
  switch (LoadPlanFile(name, plan, &reason)) {
    case LoadResult::kNotOpened:
      state.failure = CannotReadText(name, reason);
      return;
    case LoadResult::kLoaded: plan.CurrentFileName = BaseName(name); break;
    case LoadResult::kNotPlanFile: FileMessage(state, FileMessageKind::kNotPlanFile); break;
    case LoadResult::kReadFailed: FileMessage(state, FileMessageKind::kReadError); break;
  }
  ShowFileName(plan);
}

}  // namespace

void FileOptions(Plan& plan) {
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
    case FileChoice::kSave: SavePlan(state, plan); break;
    case FileChoice::kLoad: LoadPlan(state, plan); break;
    case FileChoice::kNew: ResetPlan(plan); break;
    case FileChoice::kAbandon: break;
  }
  ClearStatusLine();
  if (state.choice == FileChoice::kLoad && !state.failure.empty()) {
    ShowStatusNotice(state.failure);
  }
  tui::CursorHide();
}
