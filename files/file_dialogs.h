// The boxes of File Options: the save-name dialog, the overwrite question and the messages.
// They share one working record with the menu and the two file operations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/plan.h"
#include "tui/text_field.h"
#include "tui/windows.h"

enum class FileChoice : uint8_t { kSave = 0, kLoad = 1, kNew = 2, kAbandon = 3, kHousehold = 4 };

struct FileColours {
  int frame_foreground, frame_background;  // File Options box and name box
  int text_foreground, text_background;    // box text, name field when not being edited
  int edit_foreground, edit_background;    // name field while being edited
  int hot_foreground, hot_background;      // hot letters of the File Options line
};

struct FileOptionsState {
  FileChoice choice = FileChoice::kSave;  // the dialogs set kAbandon when the user gives up
  std::string name;                       // typed, at most 8 characters, upper case
  bool saved = false;
  FileColours colours{};
  // Why the last save did nothing; the name dialog shows it on the status line instead of its
  // prompt, once.
  std::string failure;
};

enum class FileMessageKind : uint8_t {
  kInvalidName = 1,
  kNotPlanFile = 3,
  kReadError = 4,
  kWriteError = 5,
  kNothingToSave = 6,  // closed by Esc only
};

// The colours of the screen in use (monochrome or colour).
FileColours ChooseFileColours();
// Opens the name box on the message row, `prompt` then room for `field_cells` more, and shows
// `status` (or the last save's failure, once) on the status line. Returns the field's column.
int OpenFileNameBox(FileOptionsState& state, tui::SavedWindow& window, std::string_view prompt,
                    int field_cells, std::string_view status);
// A file name's field in the box on the message row, in the file boxes' colours.
tui::TextFieldSpec FileNameField(const FileColours& colours, int column, int width);

// Asks for the name to save under, offering the plan's file name; the choice becomes kAbandon
// on Esc.
void AskFileName(FileOptionsState& state, const Plan& plan);
// "NAME already exists... Overwrite (Y/N)": the choice becomes kSave on Y, kAbandon on N or Esc.
void ConfirmOverwrite(FileOptionsState& state);
// A message box on row 5 with three beeps; closing it with Esc makes the choice kAbandon.
void FileMessage(FileOptionsState& state, FileMessageKind kind);
