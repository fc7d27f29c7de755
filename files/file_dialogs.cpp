/*
 * Save dialogs that share a FileOptionsState: its name, the choice made, a pending failure text
 * and the colours. OpenFileNameBox centres a one-row box on the message row. AskFileName edits the
 * offered name there until it is valid or the user abandons. ConfirmOverwrite asks yes or no, and
 * FileMessage shows one of the fixed messages. Each marks abandonment by setting choice to
 * kAbandon.
 */
#include "files/file_dialogs.h"

#include <string_view>

#include "files/file_name_rules.h"
#include "help/help.h"
#include "plan/status_line.h"
#include "plan/plan.h"
#include "tui/keys.h"
#include "tui/message_box.h"
#include "tui/screen.h"
#include "tui/text_field.h"
#include "tui/windows.h"

namespace {

constexpr int kBoxRow = tui::kMessageRow;  // the name box stands where the messages do
constexpr int kQuestionFrame = 15, kQuestionText = 14, kQuestionBackground = 1;
constexpr std::string_view kPrompt = "       Save File Name:  ";
constexpr std::string_view kSaveStatus = " Enter the file name you wish to Save    <Esc> Abandon ";
constexpr std::string_view kYesNo = "(Y/N)";

std::string_view MessageText(FileMessageKind kind) {
  switch (kind) {
    case FileMessageKind::kInvalidName:
      return " Invalid File Name  Press any key to continue... <Esc> to quit ";
    case FileMessageKind::kNotPlanFile: return " Not a valid TQL data file.   Press <Esc>";
    case FileMessageKind::kReadError:
      return " Error During Read  Press any key to continue... <Esc> to quit ";
    case FileMessageKind::kWriteError:
      return " Error During Write  Press any key to continue... <Esc> to quit ";
    case FileMessageKind::kNothingToSave: return " There are no records to save...   Press <Esc>";
  }
  // Reached only for a value outside the listed kinds.
  return "";
}

uint8_t ReadCharacter() {
  uint8_t character = 0, scan = 0;
  tui::ReadKeyCode(character, scan, 0);
  // The scan code is dropped; callers compare the character alone.
  return character;
}

// The name the dialog offers: the plan's file name, or nothing while the plan has no file.
std::string OfferedName(const Plan& plan) {
  const std::string current = plan.CurrentFileName.Str();
  // A name containing '?' is offered as an empty field.
  return current.find('?') == std::string::npos ? current : "";
}

// Edits the name until Enter or Esc (F7 only ends one edit); returns the exit key.
uint8_t EditName(FileOptionsState& state, int column) {
  tui::TextFieldSpec field = FileNameField(state.colours, column, kFileNameLength);
  do {
    field.text = state.name;
    tui::EditTextField(field);
    // Each pass cuts the text to kFileNameLength and tidies it into state.name, so a later pass
    // and the caller both see the tidied name; exits other than Enter and Esc edit again.
    state.name = TidySaveName(std::string_view(field.text).substr(0, kFileNameLength));
  } while (field.exit_key != tui::kExitEnter && field.exit_key != tui::kExitEsc);
  return field.exit_key;
}

}  // namespace

FileColours ChooseFileColours() {
  if (tui::IsMonochrome()) return {7, 0, 7, 0, 0, 7, 7, 0};
  return {1, 7, 0, 7, 15, 4, 4, 7};
}

int OpenFileNameBox(FileOptionsState& state, tui::SavedWindow& window, std::string_view prompt,
                    int field_cells, std::string_view status) {
  // The box is exactly prompt plus field: the save prompt's 24 characters and 16 cells make 40
  // columns, centred by CentredLeft.
  const int width = static_cast<int>(prompt.size()) + field_cells;
  const int left = tui::CentredLeft(width);
  const FileColours& c = state.colours;
  tui::OpenShadowWindow(window, 1, left, kBoxRow, left + width - 1, kBoxRow, c.frame_foreground,
                        c.frame_background, c.frame_foreground, c.frame_background, "");
  tui::WriteAt(left, kBoxRow, c.text_foreground, c.text_background, prompt);
  ShowStatusText(state.failure.empty() ? status : std::string_view(state.failure));
  // A pending failure replaces the status text once and is then cleared, so the next box shows its
  // own status.
  state.failure.clear();
  // The column where the field starts, right after the prompt.
  return left + static_cast<int>(prompt.size());
}

tui::TextFieldSpec FileNameField(const FileColours& colours, int column, int width) {
  tui::TextFieldSpec field;
  field.column = static_cast<uint8_t>(column);
  field.row = kBoxRow;
  field.normal_foreground = static_cast<uint8_t>(colours.text_foreground);
  field.normal_background = static_cast<uint8_t>(colours.text_background);
  field.edit_foreground = static_cast<uint8_t>(colours.edit_foreground);
  field.edit_background = static_cast<uint8_t>(colours.edit_background);
  field.width = static_cast<uint8_t>(width);
  field.help_context = kHelpSaveFileName;
  return field;
}

void AskFileName(FileOptionsState& state, const Plan& plan) {
  state.name = OfferedName(plan);
  tui::SavedWindow window;
  const int column = OpenFileNameBox(state, window, kPrompt, 16, kSaveStatus);
  for (;;) {
    if (EditName(state, column) == tui::kExitEsc) {
      state.choice = FileChoice::kAbandon;
      break;
    }
    if (IsValidSaveName(state.name)) break;
    // Any key but Esc at the message returns to the edit with the invalid name still in the field;
    // Esc abandons.
    FileMessage(state, FileMessageKind::kInvalidName);
    if (state.choice == FileChoice::kAbandon) break;
  }
  tui::CloseWindow(window);
  tui::CursorHide();
}

void ConfirmOverwrite(FileOptionsState& state) {
  const std::string message = state.name + " already exists... Overwrite (Y/N)";
  tui::SavedWindow window;
  tui::OpenMessageBox(window, message, kQuestionFrame, kQuestionText, kQuestionBackground);
  const int left = tui::CentredLeft(static_cast<int>(message.size()));
  // Recolours the closing (Y/N), using CentredLeft on the message length to find the box's column.
  tui::PaintAttr(left + static_cast<int>(message.size() - kYesNo.size()), kBoxRow, kQuestionFrame,
                 kQuestionBackground, static_cast<uint16_t>(kYesNo.size()));
  tui::AlertBeeps();
  uint8_t answer = 0;
  do {
    answer = ReadCharacter();
  } while (answer != keys::kEsc && answer != 'N' && answer != 'n' && answer != 'Y' &&
           answer != 'y');
  tui::CloseWindow(window);
  // Only Y saves; Esc and N both abandon.
  state.choice = (answer == 'Y' || answer == 'y') ? FileChoice::kSave : FileChoice::kAbandon;
}

void FileMessage(FileOptionsState& state, FileMessageKind kind) {
  // The nothing-to-save message closes only on Esc; the others close on any key, but only Esc
  // marks abandonment.
  const uint8_t key = tui::ShowMessage(MessageText(kind), kind == FileMessageKind::kNothingToSave
                                                              ? tui::MessageClose::kEscOnly
                                                              : tui::MessageClose::kAnyKey);
  if (key == keys::kEsc) state.choice = FileChoice::kAbandon;
}
