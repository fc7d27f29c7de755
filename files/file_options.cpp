#include "files/file_options.h"

#include <algorithm>
#include <string>

#include "files/file_dialogs.h"
#include "files/file_failure.h"
#include "files/file_name_rules.h"
#include "files/file_picker.h"
#include "files/household_dialogs.h"
#include "files/household_file.h"
#include "files/household_saving.h"
#include "files/plan_file.h"
#include "files/plan_saving.h"
#include "files/unsaved_changes.h"
#include "help/help.h"
#include "plan/new_plan.h"
#include "plan/plan.h"
#include "plan/status_line.h"
#include "platform/platform.h"
#include "tui/keys.h"
#include "tui/screen.h"
#include "tui/windows.h"

namespace {

constexpr int kLeft = 18, kRight = 62, kRow = 5;
constexpr const char* kMenuLine = " File Options  (S)ave  (L)oad  (N)ew   <Esc> ";
constexpr const char* kMenuStatus = "<F1> Help   (S) Save   (L) Load   (N) New   <ESC> Abandon";
// A household plan's box names H, which saves it under another name; a `.TQL` plan's box stays
// as it always was, and H there is told of by the help page and by the messages of its limits.
constexpr int kHouseholdLeft = 11, kHouseholdRight = 68;
constexpr const char* kHouseholdMenuLine =
    " File Options  (S)ave  (H) Save As  (L)oad  (N)ew   <Esc> ";
constexpr const char* kHouseholdMenuStatus =
    "<F1> Help  (S) Save  (H) Save As  (L) Load  (N) New  <ESC> Abandon";

FileChoice MenuChoice(bool household) {
  for (;;) {
    uint8_t character = 0, scan = 0;
    tui::ReadKeyCode(character, scan, 0);
    if (character == 0 && scan == keys::kF1) {
      ShowHelp(household ? HelpTopic::kHouseholdFileOptions : HelpTopic::kFileOptions);
      continue;
    }
    switch (character) {
      case keys::kEsc: return FileChoice::kAbandon;
      case 'S': case 's': return FileChoice::kSave;
      case 'L': case 'l': return FileChoice::kLoad;
      case 'N': case 'n': return FileChoice::kNew;
      case 'H': case 'h': return FileChoice::kHousehold;
      default: break;
    }
  }
}

void DrawMenu(const FileColours& c, bool household, tui::SavedWindow& window) {
  const int left = household ? kHouseholdLeft : kLeft;
  const int right = household ? kHouseholdRight : kRight;
  tui::OpenShadowWindow(window, 1, left, kRow, right, kRow, c.frame_foreground,
                        c.frame_background, c.frame_foreground, c.frame_background, "");
  ShowStatusText(household ? kHouseholdMenuStatus : kMenuStatus);
  const std::string line = household ? kHouseholdMenuLine : kMenuLine;
  tui::WriteAt(left, kRow, c.text_foreground, c.text_background, line);
  // The hot letters, and the <Esc> that ends the line.
  for (std::size_t at = line.find('('); at != std::string::npos; at = line.find('(', at + 1)) {
    tui::PaintAttr(left + static_cast<int>(at) + 1, kRow, c.hot_foreground, c.hot_background, 1);
  }
  tui::PaintAttr(left + static_cast<int>(line.find("Esc")), kRow, c.hot_foreground,
                 c.hot_background, 3);
}

// A household plan file the reader refuses shows its message; the plan in memory stays.
void LoadHouseholdPlan(const std::string& name, HeldPlan& plan, PlanCheckpoint& checkpoint) {
  HouseholdPlan loaded;
  std::string error;
  tui::ShowScreen();
  if (!LoadHouseholdFile(name, loaded, error)) {
    ShowPlanFileRefusal(error);
    return;
  }
  plan = HeldPlan{};
  plan.kind = PlanKind::kHousehold;
  plan.household = std::move(loaded);
  checkpoint.Take(plan);
  ShowFileName(plan.household.file_name);
}

// A `.TQL` file that cannot be opened changes nothing and opens no box; its reason is left on
// the status line for the main menu.
void LoadTqlPlan(FileOptionsState& state, const std::string& name, HeldPlan& plan,
                 PlanCheckpoint& checkpoint) {
  Plan loaded = plan.tql;
  int reason = platform::kIoOk;
  tui::ShowScreen();
  switch (LoadPlanFile(name, loaded, &reason)) {
    case LoadResult::kNotOpened:
      state.failure = CannotReadText(name, reason);
      return;
    case LoadResult::kLoaded:
      loaded.CurrentFileName = BaseName(name);
      plan = HeldPlan{};
      plan.tql = loaded;
      checkpoint.Take(plan);
      break;
    case LoadResult::kNotPlanFile: FileMessage(state, FileMessageKind::kNotPlanFile); break;
    case LoadResult::kReadFailed: FileMessage(state, FileMessageKind::kReadError); break;
  }
  if (!plan.IsHousehold()) ShowFileName(plan.tql);
}

void LoadPlan(FileOptionsState& state, HeldPlan& plan, PlanCheckpoint& checkpoint) {
  if (!MayLetPlanGo(plan, checkpoint)) return;
  const std::string name = PickPlanFile();
  if (name.empty()) return;
  if (IsHouseholdPlanName(name)) {
    LoadHouseholdPlan(name, plan, checkpoint);
  } else {
    LoadTqlPlan(state, name, plan, checkpoint);
  }
}

// A changed plan is given up only when the user says so; the new plan is of the same kind.
void NewPlan(HeldPlan& plan, PlanCheckpoint& checkpoint) {
  if (!MayLetPlanGo(plan, checkpoint)) return;
  if (plan.IsHousehold()) {
    const platform::DateTime today = platform::TheClock().Now();
    plan.household = NewHouseholdPlan(today.year, today.month);
    ShowFileName(plan.household.file_name);
  } else {
    ResetPlan(plan.tql);
  }
  checkpoint.Take(plan);
}

}  // namespace

void FileOptions(HeldPlan& plan, PlanCheckpoint& checkpoint) {
  FileOptionsState state;
  state.colours = ChooseFileColours();
  tui::CursorHide();
  tui::SavedWindow window;
  DrawMenu(state.colours, plan.IsHousehold(), window);
  state.choice = MenuChoice(plan.IsHousehold());
  tui::CloseWindow(window);
  switch (state.choice) {
    case FileChoice::kSave:
      if (plan.IsHousehold()) {
        SaveHouseholdPlan(state, plan, checkpoint);
      } else {
        SavePlan(state, plan.tql, checkpoint);
      }
      break;
    case FileChoice::kHousehold: SaveAsHouseholdPlan(state, plan, checkpoint); break;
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
