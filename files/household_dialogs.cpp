/*
 * Asks for a household plan's file name in the shared name box, and shows a reader's refusal in a
 * message box. Text passes between UTF-8 and the screen's code page on the way in and out, and
 * Wrapped fits each refusal line to the box's width.
 */
#include "files/household_dialogs.h"

#include <string_view>
#include <vector>

#include "files/household_file.h"
#include "plan/status_line.h"
#include "platform/text/code_page_text.h"
#include "tui/message_box.h"
#include "tui/screen.h"
#include "tui/text_field.h"
#include "tui/windows.h"

namespace {

constexpr std::string_view kPrompt = "  Save Household Plan As:  ";
constexpr std::string_view kStatus =
    " Enter the file name (.toml is added)    <Esc> Abandon ";

// The text cut at blanks into lines of at most `width` characters (a word longer than a line is
// cut where the line ends).
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    // The last blank at or before width: "abc def ghi" at width 7 cuts at 7, giving "abc def" and,
    // once the blank is dropped, "ghi". A blank only at 0 would give an empty line, so the cut
    // falls at width.
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace

bool AskHouseholdFileName(FileOptionsState& state, const std::string& offered,
                          std::string& file_name) {
  tui::SavedWindow window;
  const int column =
      OpenFileNameBox(state, window, kPrompt, kHouseholdNameCells + 1, kStatus);
  tui::TextFieldSpec field = FileNameField(state.colours, column, kHouseholdNameCells);
  field.text = platform::CodePageBytesOf(offered);
  bool chosen = false;
  for (;;) {
    tui::EditTextField(field);
    if (field.exit_key == tui::kExitEsc) break;
    if (field.exit_key != tui::kExitEnter) continue;
    std::string typed = platform::Utf8OfCodePage(field.text);
    // An all-blank field gives npos, and npos plus one wraps to 0, so everything is erased.
    typed.erase(typed.find_last_not_of(' ') + 1);
    if (IsValidHouseholdName(typed)) {
      file_name = HouseholdFileName(typed);
      chosen = true;
      break;
    }
    FileMessage(state, FileMessageKind::kInvalidName);
    // Esc on the message box gives up the dialog; any other close returns to the field.
    if (state.choice == FileChoice::kAbandon) break;
  }
  tui::CloseWindow(window);
  tui::CursorHide();
  return chosen;
}

void ShowPlanFileRefusal(const std::string& message) {
  std::vector<std::string> lines;
  std::string_view rest = message;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string line = platform::CodePageTextOf(rest.substr(0, end));
    // Two cells are kept for the blank added on each side.
    for (const std::string& piece : Wrapped(line, tui::kMaxMessageLength - 2)) {
      lines.push_back(" " + piece + " ");
    }
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  lines.push_back(" Press any key... ");
  tui::ShowMessageLines(lines, tui::MessageClose::kAnyKey);
}
